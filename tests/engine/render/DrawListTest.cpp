#include <algorithm>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderSceneFixture.h"

namespace {

using engine::DrawList;
using engine::MeshRenderer;

std::vector<std::string> DrawnNames(const DrawList& list) {
    std::vector<std::string> names;
    for (const auto& item : list.items())
        names.push_back(item.renderer->gameObject().name());
    return names;
}

class DrawListTest : public RenderSceneFixture {
protected:
    DrawList list_;
};

TEST_F(DrawListTest, CullingMaskDrawsOnlyTheLayersItsBitsName) {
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
    EXPECT_EQ(list_.culledByView(), 2u);
}

TEST_F(DrawListTest, OpaqueNearToFarThenBlendedFarToNear) {
    Prop("GlassNear", {0, 0, 3}, "Transparent/Diffuse");
    Prop("WallFar", {0, 0, 20});
    Prop("GlassFar", {0, 0, 15}, "Transparent/Diffuse");
    Prop("WallNear", {0, 0, 4});
    list_.Build(*camera_);
    EXPECT_EQ(DrawnNames(list_),
              (std::vector<std::string>{"WallNear", "WallFar", "GlassFar", "GlassNear"}));
    EXPECT_FALSE(list_.items()[0].material->isTransparent());
    EXPECT_TRUE(list_.items()[3].material->isTransparent());
}

TEST_F(DrawListTest, HighlightShaderDrawsTheSurfaceThenItsOutline) {
    Prop("Wardrobe", {0, 0, 5}, "Custom/DiffuseHighlight");
    list_.Build(*camera_);
    ASSERT_EQ(list_.items().size(), 2u);
    EXPECT_EQ(list_.items()[0].pass->model, engine::ShadingModel::Lit);
    EXPECT_EQ(list_.items()[1].pass->model, engine::ShadingModel::Outline);
    EXPECT_EQ(list_.items()[1].pass->cull, engine::CullMode::Front);
}

TEST_F(DrawListTest, ReplacementShaderIsMatchedPerObjectByRenderType) {
    engine::ShaderDefinition odd;
    odd.name = "Test/Odd";
    odd.subShaders = {engine::SubShader{{{"RenderType", "Sky"}}, {engine::ShaderPass{}}}};
    engine::Shader::Register(odd);
    Prop("Wall", {0, 0, 5}, "Standard");
    Prop("Bag", {0, 0, 6}, "Custom/Collectible");
    Prop("Charlie", {0, 0, 7}, "Custom/Charlie");
    Prop("Sky", {0, 0, 8}, "Test/Odd");
    engine::Shader* vision = engine::Shader::Find("Custom/EnemyVision");
    ASSERT_NE(vision, nullptr);

    camera_->SetReplacementShader(vision, "RenderType");
    list_.Build(*camera_);
    EXPECT_EQ(DrawnNames(list_), (std::vector<std::string>{"Wall", "Bag", "Charlie"}));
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
    EXPECT_EQ(list_.items().back().pass->model, engine::ShadingModel::Charlie);
}

TEST_F(DrawListTest, BlackoutSwapsTheLampsInOneStep) {
    Prop("Hall", {0, 0, 5});
    Lamp({0, 2, 5}, 6.0f, engine::LightSets::On);
    Lamp({1, 2, 5}, 6.0f, engine::LightSets::On);
    Lamp({0, 2, 6}, 6.0f, engine::LightSets::Off);   // the negatoscope's glow
    Lamp({0, 2, 7}, 6.0f, engine::LightSets::Both);  // an emergency light

    list_.Build(*camera_);
    EXPECT_EQ(list_.lights().size(), 3u);
    EXPECT_EQ(list_.items()[0].lightCount, 3);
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
    for (int i = 0; i < 10; ++i)
        Lamp({0, 0, 5.0f + 0.5f * static_cast<float>(i)}, 8.0f, engine::LightSets::On);
    list_.Build(*camera_);
    const auto& item = list_.items()[0];
    ASSERT_EQ(item.lightCount, engine::DrawItem::kMaxLights);
    // The nearest lamps are the strongest; the two farthest and the unreachable one are left out.
    for (int i = 0; i < item.lightCount; ++i) {
        const float distance = list_.lights()[item.lights[i]].position.z - 5.0f;
        EXPECT_LT(distance, 4.0f) << "slot " << i;
    }
}

}  // namespace
