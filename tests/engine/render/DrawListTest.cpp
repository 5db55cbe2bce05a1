/*
 * Fills small scenes with cubes and lamps, builds a draw list from the camera, and checks which
 * items come out, in what order, with which pass and lamps, and how many were culled. Props and
 * lamps go into the world first; Build then reads that world, and the items, lights and counters
 * describe the latest Build alone. A change to the scene, the camera or the light set therefore
 * shows only after another Build. The occlusion tests reuse the same list and camera, adding
 * scaled boxes and a helper that rebuilds and sorts.
 */
#include <algorithm>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderSceneFixture.h"

namespace {

using engine::DrawList;
using engine::MeshRenderer;

// Gives one name per draw item, not per object, so an object drawn in two passes appears twice.
// The order is the draw order.
std::vector<std::string> DrawnNames(const DrawList& list) {
    std::vector<std::string> names;
    for (const auto& item : list.items())
        names.push_back(item.renderer->gameObject().name());
    return names;
}

class DrawListTest : public RenderSceneFixture {
protected:
    // Reused for several Builds within a test, so the expected counts also require Build to start
    // afresh instead of adding to the last result.
    DrawList list_;
};

TEST_F(DrawListTest, CullingMaskDrawsOnlyTheLayersItsBitsName) {
    // Bit n of the mask stands for layer n, so 1u << 9 lets through only the Gun. All three cubes
    // fill the same space, so the full mask also needs them not to hide one another.
    Prop("Wall", {0, 0, 5}, "Standard", 0);
    Prop("Gun", {0, 0, 5}, "Standard", 9);
    Prop("Monster", {0, 0, 5}, "Standard", 31);
    struct Case {
        std::uint32_t mask;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, {"Gun", "Monster", "Wall"}},
        {~(1u << 9), {"Monster", "Wall"}},  // everything but the weapon layer
        {1u << 9, {"Gun"}},                 // the pixel camera's one layer
        {1u << 31, {"Monster"}},
        {0u, {}},
    };
    for (const Case& c : cases) {
        camera_->cullingMask = c.mask;
        list_.Build(*camera_);
        auto names = DrawnNames(list_);
        // The cubes are equally far away, so their draw order means nothing here; sorting makes
        // the comparison independent of it.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.drawn) << "mask " << std::hex << c.mask;
    }
}

TEST_F(DrawListTest, SkipsWhatCannotBeSeen) {
    Prop("Ahead", {0, 0, 5});
    Prop("Behind", {0, 0, -5});
    Prop("BeyondFar", {0, 0, 1200});
    Prop("Disabled", {0, 0, 5}).SetEnabled(false);
    Prop("Inactive", {0, 0, 5}).gameObject().SetActive(false);
    Prop("NoMesh", {0, 0, 5}).mesh.reset();
    list_.Build(*camera_);
    EXPECT_EQ(DrawnNames(list_), std::vector<std::string>{"Ahead"});
    // The count of 2 fits Behind and BeyondFar. The disabled, inactive and meshless props drop out
    // without being counted as culled by the view.
    EXPECT_EQ(list_.culledByView(), 2u);
}

TEST_F(DrawListTest, OpaqueNearToFarThenBlendedFarToNear) {
    // Side by side, so that none hides another.
    Prop("GlassNear", {-1.5f, 0, 3}, "Transparent/Diffuse");
    // By depth the walls are at 4 and 20, the glass at 3 and 15. Opaque items go 4, 20 so that
    // near surfaces can spare the shading of far ones; blended ones follow as 15, 3, because
    // blending needs what lies behind to be drawn already.
    Prop("WallFar", {-3, 0, 20});
    Prop("GlassFar", {3, 0, 15}, "Transparent/Diffuse");
    Prop("WallNear", {1.5f, 0, 4});
    list_.Build(*camera_);
    EXPECT_EQ(DrawnNames(list_),
              (std::vector<std::string>{"WallNear", "WallFar", "GlassFar", "GlassNear"}));
    EXPECT_FALSE(list_.items()[0].material->isTransparent());
    EXPECT_TRUE(list_.items()[3].material->isTransparent());
}

TEST_F(DrawListTest, HighlightShaderDrawsTheSurfaceThenItsOutline) {
    Prop("Wardrobe", {0, 0, 5}, "Custom/DiffuseHighlight");
    list_.Build(*camera_);
    // One prop gives two items, one per pass. An ASSERT is used because both are indexed below.
    ASSERT_EQ(list_.items().size(), 2u);
    EXPECT_EQ(list_.items()[0].pass->model, engine::ShadingModel::Lit);
    EXPECT_EQ(list_.items()[1].pass->model, engine::ShadingModel::Outline);
    EXPECT_EQ(list_.items()[1].pass->cull, engine::CullMode::Front);
}

TEST_F(DrawListTest, ReplacementShaderIsMatchedPerObjectByRenderType) {
    engine::ShaderDefinition odd;
    odd.name = "Test/Odd";
    odd.subShaders = {engine::SubShader{{{"RenderType", "Sky"}}, {engine::ShaderPass{}}}};
    // Registered before the Sky prop is made: a material given an unknown shader name falls back
    // to Standard, whose "Opaque" tag would find a match and spoil the case.
    engine::Shader::Register(odd);
    // Each a little higher than the last, so that none hides another.
    Prop("Wall", {0, -1.5f, 5}, "Standard");
    Prop("Bag", {0, -0.3f, 6}, "Custom/Collectible");
    Prop("Ghost", {0, 1, 7}, "Transparent/Faded");
    Prop("Sky", {0, 2.5f, 8}, "Test/Odd");
    engine::Shader* vision = engine::Shader::Find("Custom/EnemyVision");
    ASSERT_NE(vision, nullptr);

    // The value of each object's own RenderType tag picks the sub-shader of the replacement. "Sky"
    // has no counterpart there, so that prop is left out instead of being drawn with its own
    // shader.
    camera_->SetReplacementShader(vision, "RenderType");
    list_.Build(*camera_);
    EXPECT_EQ(DrawnNames(list_), (std::vector<std::string>{"Wall", "Bag", "Ghost"}));
    for (const auto& item : list_.items())
        EXPECT_EQ(item.pass->model, engine::ShadingModel::Vision)
            << item.renderer->gameObject().name();
    // The object's own material still gives colour and texture.
    EXPECT_EQ(&list_.items()[1].material->shader(), engine::Shader::Find("Custom/Collectible"));
    EXPECT_EQ(list_.items()[2].pass->blend, engine::BlendMode::Alpha);

    camera_->SetReplacementShader(vision, "");  // no tag: everything, first sub-shader
    list_.Build(*camera_);
    EXPECT_EQ(list_.items().size(), 4u);

    camera_->ResetReplacementShader();
    list_.Build(*camera_);
    // With the replacement gone the props use their own passes again, and the ghost, the only
    // blended one, comes last.
    EXPECT_EQ(list_.items().back().pass->model, engine::ShadingModel::Faded);
}

TEST_F(DrawListTest, BlackoutSwapsTheLampsInOneStep) {
    Prop("Hall", {0, 0, 5});
    // Two On lamps and the Both lamp make three in the first state; the Off lamp and the Both lamp
    // make two after the switch.
    Lamp({0, 2, 5}, 6.0f, engine::LightSets::On);
    Lamp({1, 2, 5}, 6.0f, engine::LightSets::On);
    Lamp({0, 2, 6}, 6.0f, engine::LightSets::Off);   // the negatoscope's glow
    Lamp({0, 2, 7}, 6.0f, engine::LightSets::Both);  // an emergency light

    list_.Build(*camera_);
    EXPECT_EQ(list_.lights().size(), 3u);
    EXPECT_EQ(list_.items()[0].lightCount, 3);
    // Copied before the switch, since the ambient colour read later belongs to the other light
    // set.
    const glm::vec3 litAmbient = engine::RenderSettings::ambientLight();

    engine::RenderSettings::SetActiveLightSet(engine::LightSetId::Off);
    list_.Build(*camera_);
    EXPECT_EQ(list_.lights().size(), 2u);
    EXPECT_LT(engine::RenderSettings::ambientLight().r, litAmbient.r);

    engine::RenderSettings::SetActiveLightSet(engine::LightSetId::On);
    list_.Build(*camera_);
    EXPECT_EQ(list_.lights().size(), 3u);
}

TEST_F(DrawListTest, EachObjectGetsTheStrongestLampsWithinReach) {
    Prop("Crate", {0, 0, 5});
    Lamp({0, 0, 30}, 5.0f, engine::LightSets::On);  // out of reach
    // The lamps stand at z = 5, 5.5 and so on to 9.5, which is 0 to 4.5 from the crate and within
    // their range of 8. Only the first eight are closer than 4, so the check below holds for at
    // most eight slots.
    for (int i = 0; i < 10; ++i)
        Lamp({0, 0, 5.0f + 0.5f * static_cast<float>(i)}, 8.0f, engine::LightSets::On);
    list_.Build(*camera_);
    const auto& item = list_.items()[0];
    ASSERT_EQ(item.lightCount, engine::DrawItem::kMaxLights);
    // The nearest lamps are the strongest; the two farthest and the unreachable one are left out.
    for (int i = 0; i < item.lightCount; ++i) {
        // An item stores indices into the list's lights, not the lamps themselves. The lamps share
        // the crate's x and y, so the difference in z is the whole distance.
        const float distance = list_.lights()[item.lights[i]].position.z - 5.0f;
        EXPECT_LT(distance, 4.0f) << "slot " << i;
    }
}

class OcclusionTest : public DrawListTest {
protected:
    // The cube has edges of 1, so the scale is the full size in metres: a width of 6 reaches from
    // -3 to 3 around the position.
    MeshRenderer& Box(const std::string& name, glm::vec3 position, glm::vec3 size,
                      const std::string& shader = "Standard", int layer = 0) {
        auto& box = Prop(name, position, shader, layer);
        box.transform().SetLocalScale(size);
        return box;
    }
    std::vector<std::string> Drawn() {
        list_.Build(*camera_);
        auto names = DrawnNames(list_);
        std::sort(names.begin(), names.end());
        // An object with two passes would be listed twice. unique removes only neighbouring
        // duplicates, so it has to follow the sort.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }
};

// A wall 6 m wide 5 m ahead: at 10 m it covers 12 m of the view.
TEST_F(OcclusionTest, AWallHidesOnlyWhatIsWhollyBehindIt) {
    // The near face is at z = 4.9 with its edge at x = 3, a slope of about 0.61.
    // PeekingPastTheEdge spans x from 5.8 to 6.8 and crosses that line near x = 6, so it must
    // stay; Beside starts at 7.5, outside it.
    Box("Wall", {0, 0, 5}, {6, 4, 0.2f});
    Prop("Behind", {0, 0, 10});
    Prop("PeekingPastTheEdge", {6.3f, 0, 10});  // straddles the wall's edge as seen
    Prop("Beside", {8, 0, 10});
    Prop("InFront", {0, 0, 3});
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"Beside", "InFront", "PeekingPastTheEdge", "Wall"}));
    EXPECT_EQ(list_.culledByOcclusion(), 1u);

    // Without occlusion all five props are listed, and the counter must return to 0 instead of
    // keeping the earlier 1.
    list_.occlusionCulling = false;
    EXPECT_EQ(Drawn().size(), 5u);
    EXPECT_EQ(list_.culledByOcclusion(), 0u);
}

TEST_F(OcclusionTest, OnlyOpaqueCubesTheCameraDrawsHide) {
    struct Case {
        const char* what;
        const char* shader;
        int layer;
        bool hides;
    };
    const Case cases[] = {
        {"opaque wall", "Standard", 0, true},
        {"unlit wall", "Unlit/Color", 0, true},
        {"highlighted wardrobe", "Custom/DiffuseHighlight", 0, true},
        {"glass", "Transparent/Diffuse", 0, false},
        {"Ghost", "Transparent/Faded", 0, false},
        {"a layer the camera leaves out", "Standard", 5, false},
    };
    camera_->cullingMask = ~(1u << 5);
    Prop("Behind", {0, 0, 10});
    for (const Case& c : cases) {
        auto& wall = Box("Wall", {0, 0, 5}, {6, 4, 0.2f}, c.shader, c.layer);
        const auto drawn = Drawn();
        // Looks for Behind and not for the wall, because the wall on the masked layer is itself
        // not drawn.
        const bool hidden = std::find(drawn.begin(), drawn.end(), "Behind") == drawn.end();
        EXPECT_EQ(hidden, c.hides) << c.what;
        // Each round adds a new wall, so the old one is switched off; otherwise the first opaque
        // wall would go on hiding Behind in the glass cases.
        wall.gameObject().SetActive(false);
    }
}

TEST_F(OcclusionTest, ASphereHidesNothingAndACubeMeshOfItsOwnIsLeftAlone) {
    // Scaled to a radius of 3 at z = 5, the ball would cover both the crate and Behind if spheres
    // counted as occluders.
    auto& ball = Prop("Ball", {0, 0, 5});
    ball.mesh = engine::Mesh::SharedPrimitive(engine::PrimitiveType::Sphere);
    ball.transform().SetLocalScale(glm::vec3(6.0f));
    auto& crate = Prop("Crate", {0, 0, 15});
    // The crate has the shape of a cube but not the shared cube mesh. At 8 by 8 it would cover
    // Behind, so seeing Behind proves that it was not used to hide anything.
    crate.mesh = engine::Mesh::CreateCube();  // not known to be a plain solid box
    crate.transform().SetLocalScale({8, 8, 0.2f});
    Prop("Behind", {0, 0, 30});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Ball", "Behind", "Crate"}));
}

TEST_F(OcclusionTest, TheFloorUnderTheCameraHidesTheStoreyBelow) {
    camera_->transform().SetEulerAngles({30, 0, 0});  // looking down the corridor
    // The floor spans z from -5 to 15, so some corners lie behind the camera and have no usable
    // projection; it must still hide what is under its visible part. Its top is at y = -0.9, where
    // the table stands, while the cellar box ends at -2.5.
    Box("Floor", {0, -1, 5}, {20, 0.2f, 20});         // runs behind the camera
    Prop("Cellar", {0, -3, 5});
    Prop("Table", {0, -0.4f, 4});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Floor", "Table"}));
}

TEST_F(OcclusionTest, FromInsideABoxNothingIsHidden) {
    // The walls are 5 m away and the camera is at the centre. Outside lies beyond the +Z wall and
    // would vanish if the room counted as an occluder.
    Box("Room", {0, 0, 0}, {10, 4, 10});  // drawn with back faces culled: its walls vanish
    Prop("Chair", {0, 0, 3});
    Prop("Outside", {4, 0, 20});  // clear of the chair
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Chair", "Outside", "Room"}));
}

TEST_F(OcclusionTest, AWallTurnedAwayStillHidesWithItsOtherFaces) {
    auto& door = Box("Door", {0, 0, 5}, {6, 4, 0.2f});
    // Turned by 30 degrees, the door still reaches about 2.6 m to each side, ample to cover a 1 m
    // box at z = 12.
    door.transform().SetEulerAngles({0, 30, 0});
    Prop("Behind", {0, 0, 12});
    EXPECT_EQ(Drawn(), std::vector<std::string>{"Door"});
}

}  // namespace
