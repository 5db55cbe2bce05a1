/*
 * Renders small scenes and checks the pixels and draw calls that come out. Each test builds its
 * scene through the fixture, takes one or more frames and samples, counts or compares them, often
 * against an earlier frame of the same test so that the bounds need not know the exact shading.
 * Camera settings, renderer switches and global shader values stay in force from one frame to the
 * next, so the order of changes within a test matters.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/gl/OffscreenFixture.h"

namespace {

using engine::PrimitiveType;

class ScreenshotTest : public OffscreenFixture {};

// Near black, not exactly black: each channel may reach 7. It suits only cameras whose background
// is left dark; the tests that set a bright one compare colours directly or use this to prove that
// the background is hidden.
bool IsBackground(const glm::ivec4& c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

TEST_F(ScreenshotTest, ALitObjectInFrontOfTheCameraIsSeen) {
    MakeCamera("Eye");
    auto& cube = Prop(PrimitiveType::Cube, {0, 0, 3}, {0.9f, 0.1f, 0.1f, 1});
    // Turned about two axes so that three faces point at the camera, which is what the draw-call
    // count below relies on; seen straight on, a cube shows just one.
    cube.transform().SetEulerAngles({20, 30, 0});
    Lamp({0, 1, 0.5f});

    const Picture lit = Frame();
    const glm::ivec4 centre = lit.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 120) << "the red cube faces the camera and the lamp";
    // The lamp is white, so the ratio of red to green comes from the cube's own colour, 0.9
    // against 0.1.
    EXPECT_LT(centre.g, centre.r / 2);
    EXPECT_TRUE(IsBackground(lit.At(4, 4))) << "the corner shows nothing but the background";
    EXPECT_EQ(renderer_->lastFrame().drawCalls, 3) << "the three faces turned to the camera";

    // The blackout: the lamp belongs to the lit set only, so the cube falls to ambient.
    engine::RenderSettings::SetActiveLightSet(engine::LightSetId::Off);
    const Picture dark = Frame();
    // Compared with the lit frame rather than a fixed number: if the lit centre sums to 300, the
    // dark one must stay under 100.
    EXPECT_LT(dark.Brightness(kWidth / 2, kHeight / 2),
              lit.Brightness(kWidth / 2, kHeight / 2) / 3);
    EXPECT_FALSE(IsBackground(lit.At(kWidth / 2, kHeight / 2)));
}

// Lit face by face, a room of cubes looks exactly as when every face sums all its cube's lamps:
// the lamps left out of a face add nothing to it.
TEST_F(ScreenshotTest, LightingCubesFaceByFaceChangesNoPixel) {
    auto& camera = MakeCamera("Eye", {0, 1.6f, -3});
    const glm::vec4 plaster{0.8f, 0.75f, 0.7f, 1};
    Prop(PrimitiveType::Cube, {0, 0, 0}, plaster).transform().SetLocalScale({12, 0.2f, 12});
    Prop(PrimitiveType::Cube, {0, 3, 0}, plaster).transform().SetLocalScale({12, 0.2f, 12});
    // This wall runs from z = -1 to 5 at x = 0. The camera stands at z = -3, short of its near
    // end, so the rooms on both sides come into view as it turns.
    Prop(PrimitiveType::Cube, {0, 1.5f, 2}, plaster).transform().SetLocalScale({0.2f, 3, 6});
    Prop(PrimitiveType::Cube, {-4, 1.5f, 0}, plaster).transform().SetLocalScale({0.2f, 3, 12});
    auto& chest = Prop(PrimitiveType::Cube, {1.5f, 0.5f, 0.5f}, {0.5f, 0.3f, 0.1f, 1});
    // Turned so that its sides do not line up with the walls and each meets the lamps at an angle
    // of its own.
    chest.transform().SetEulerAngles({0, 35, 0});
    Prop(PrimitiveType::Sphere, {-1.5f, 0.6f, 1}, {0.2f, 0.6f, 0.2f, 1});
    // Lamps on both sides of the walls, some out of reach of the near ones.
    for (glm::vec3 at : {glm::vec3(-2, 2.6f, 0), glm::vec3(2, 2.6f, -2), glm::vec3(2, 2.6f, 3),
                         glm::vec3(-6, 2.6f, 1), glm::vec3(0.5f, 0.3f, -1), glm::vec3(-2, 2.6f, 5)})
        Lamp(at, 5.0f, 0.8f);

    // Counts the views in which lighting by face took more draw calls. Without it the test would
    // also pass if the switch did nothing, since equal pictures are the expected result.
    int views = 0;
    for (float yaw : {-50.0f, -20.0f, 0.0f, 25.0f, 60.0f}) {
        camera.transform().SetEulerAngles({15, yaw, 0});
        // Both frames are taken from the same camera angle with nothing moved between them, so the
        // switch is the one difference and the bytes can be compared exactly.
        renderer_->SetFaceLighting(false);
        const Picture whole = Frame();
        const int wholeDraws = renderer_->lastFrame().drawCalls;
        renderer_->SetFaceLighting(true);
        const Picture byFace = Frame();
        EXPECT_EQ(whole.rgba, byFace.rgba) << "looking " << yaw << " degrees round";
        // At least 7200 of the 57600 pixels must be clearly lit, or two black pictures would count
        // as a match.
        EXPECT_GT(whole.CountWhere([](glm::ivec4 c) { return c.r > 60; }), kWidth * kHeight / 8)
            << "the room is lit looking " << yaw << " degrees round";
        views += renderer_->lastFrame().drawCalls > wholeDraws ? 1 : 0;
    }
    EXPECT_GT(views, 0) << "some cube was drawn face by face";
}

TEST_F(ScreenshotTest, TheFadeQuadCoversTheWholeFrame) {
    auto& camera = MakeCamera("Eye");
    // Comes out as 51, 102, 153, well above the limit of IsBackground, so one uncovered pixel
    // would show up in the count below.
    camera.backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    // Unlit, so the sphere is full white without a lamp and the blended values can be worked out
    // exactly.
    Prop(PrimitiveType::Sphere, {0, 0, 2}, {1, 1, 1, 1}, "Unlit/Color");

    camera.SetOverlayColor({0, 0, 0, 1});
    const Picture covered = Frame();
    EXPECT_EQ(covered.CountWhere([](glm::ivec4 c) { return !IsBackground(c); }), 0);

    camera.SetOverlayColor({0, 0, 0, 0.5f});
    const Picture half = Frame();
    const glm::ivec4 centre = half.At(kWidth / 2, kHeight / 2);
    // White under half black is 255 * 0.5 = 127.5.
    EXPECT_NEAR(centre.r, 128, 4) << "white sphere behind half black";
    // Blue is 0.6 * 255 = 153 before the cover and 76.5 after it.
    EXPECT_NEAR(half.At(2, 2).b, 77, 4) << "background behind half black";

    // Clearing has to bring the white back, which shows that the cover is laid on each frame anew
    // and is not kept in the scene.
    camera.ClearOverlayColor();
    EXPECT_GT(Frame().At(kWidth / 2, kHeight / 2).r, 250);
}

// The fader covers every camera; a camera drawn over the whole of another lays the colour once
// over both, so the world below is not darkened twice. A camera over only a corner does not.
TEST_F(ScreenshotTest, TheFadeIsLaidOnceOverCamerasDrawnOnTopOfEachOther) {
    constexpr int kPickUp = 9;
    auto& world = MakeCamera("World");
    world.backgroundColor = {1, 1, 1, 1};
    // Bit 9 is cleared here and is the only bit set in the other camera's mask, so each object is
    // drawn by exactly one of the two.
    world.cullingMask = ~(1u << kPickUp);
    auto& pickUp = MakeCamera("PickUp");
    // Clearing depth alone keeps the white that the first camera drew; a colour clear would wipe
    // it.
    pickUp.clearFlags = engine::CameraClearFlags::Depth;
    pickUp.cullingMask = 1u << kPickUp;
    pickUp.depth = 1;
    Prop(PrimitiveType::Sphere, {0, 0, 2}, {1, 1, 1, 1}, "Unlit/Color")
        .gameObject()
        .SetLayer(kPickUp);
    const glm::vec4 halfBlack{0, 0, 0, 0.5f};
    world.SetOverlayColor(halfBlack);
    pickUp.SetOverlayColor(halfBlack);

    const Picture whole = Frame();
    // One cover gives 255 * 0.5, about 128. A second would halve that again to 64, so the value
    // tells how many were laid.
    EXPECT_NEAR(whole.At(2, 2).r, 128, 4) << "the world behind one half-black cover";
    EXPECT_NEAR(whole.At(kWidth / 2, kHeight / 2).r, 128, 4) << "the pick-up behind the same";
    // The pixel checks alone could miss a cover drawn without effect; a third draw call would give
    // it away.
    EXPECT_EQ(renderer_->lastFrame().drawCalls, 2) << "the sphere and one cover";

    // The rectangle counts from the bottom left in fractions of the frame, so this is the top
    // right quarter. Pictures count rows from the top, which puts (317, 2) inside it and (2, 177)
    // outside.
    pickUp.rect = {0.5f, 0.5f, 0.5f, 0.5f};
    const Picture corner = Frame();
    EXPECT_NEAR(corner.At(2, kHeight - 3).r, 128, 4) << "outside the corner: the world's cover";
    // Two covers: 255 * 0.5 * 0.5 = 63.75.
    EXPECT_NEAR(corner.At(kWidth - 3, 2).r, 64, 4) << "inside: both covers";
}

// At half scale the world is drawn 160x90 and each of its pixels becomes a sharp 2x2 block;
// the interface, drawn after, keeps every pixel of the output.
TEST_F(ScreenshotTest, AHalfRenderScaleDrawsTheWorldInBlocksAndTheInterfaceInFull) {
    auto& camera = MakeCamera("Eye");
    camera.backgroundColor = {0, 0, 1, 1};
    Prop(PrimitiveType::Sphere, {0, 0, 2}, {1, 1, 1, 1}, "Unlit/Color");
    // The reference at full scale, taken before anything about the renderer is changed.
    const Picture full = Frame();

    renderer_->SetRenderScale(0.5f);
    renderer_->AddScreenPass([](glm::ivec2) {
        // The scissor keeps the clear to a single pixel, where it would otherwise wipe the whole
        // frame. It is switched off again so that later drawing is not cut to that pixel.
        glEnable(GL_SCISSOR_TEST);
        glScissor(5, 5, 1, 1);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    const Picture half = Frame();
    int blockBreaks = 0;
    // Visits the top left pixel of each 2x2 block and compares the other three with it; a block of
    // one colour adds nothing.
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2)
            for (const glm::ivec2 next : {glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)})
                blockBreaks += half.At(x + next.x, y + next.y) != half.At(x, y) ? 1 : 0;
    // GL counts rows from the bottom, so the red pixel is at (5, 174) in the picture. That is the
    // right-hand neighbour in the block at (4, 174) and breaks one comparison; as the top left
    // pixel of a block it would have broken three.
    EXPECT_EQ(blockBreaks, 1) << "only the interface's single pixel breaks a block";
    EXPECT_EQ(half.At(5, kHeight - 1 - 5), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(half.At(kWidth / 2, kHeight / 2), full.At(kWidth / 2, kHeight / 2));
    const auto white = [](glm::ivec4 c) { return c.r > 250 && c.b > 250; };
    // The outline is coarser at half scale, so the area may differ by a tenth but no more.
    EXPECT_NEAR(half.CountWhere(white), full.CountWhere(white), full.CountWhere(white) / 10)
        << "the sphere covers as much of the picture";

    // Going back to full scale must give the same sphere to the pixel, with nothing left over from
    // the smaller target.
    renderer_->SetRenderScale(1.0f);
    const Picture back = Frame();
    EXPECT_EQ(back.CountWhere(white), full.CountWhere(white));
}

// The pixel mode: the world is drawn 80 pixels wide and shown on a plane in front of a second
// camera, so each world pixel becomes a hard-edged block on screen.
TEST_F(ScreenshotTest, ARenderTextureEightyPixelsWideIsShownInBlocks) {
    constexpr int kWeapon = 9;
    for (auto [filter, blocky] : {std::pair{engine::FilterMode::Point, true},
                                  std::pair{engine::FilterMode::Bilinear, false}}) {
        // Each filter gets a scene of its own; otherwise the second pass would still hold the
        // first one's cameras and spheres.
        StartRun();
        // 80x45 has the same proportions as the 320x180 frame, so each texture pixel covers a
        // square of 4x4.
        auto texture = std::make_shared<engine::RenderTexture>(80, 45);
        texture->SetFilterMode(filter);
        auto& world = MakeCamera("World");
        // This camera draws into the texture instead of the frame; its picture reaches the screen
        // only through the plane below.
        world.targetTexture = texture;
        world.cullingMask = ~(1u << kWeapon);
        world.backgroundColor = {0.1f, 0.1f, 0.3f, 1};
        for (int i = 0; i < 12; ++i) {
            // Twelve spheres from x = -3 to 3.05, at depths 4, 5 and 6 in turn and each in its own
            // colour, so that many edges cross the rows.
            const float x = -3.0f + static_cast<float>(i) * 0.55f;
            Prop(PrimitiveType::Sphere, {x, std::sin(x) * 0.8f, 4.0f + static_cast<float>(i % 3)},
                 {0.2f + 0.07f * i, 1.0f - 0.08f * i, 0.5f, 1}, "Unlit/Color");
        }
        auto& pixel = MakeCamera("Pixel", {0, -50, 0});
        pixel.cullingMask = 1u << kWeapon;
        // The higher depth makes this camera draw after the one that fills the texture it shows.
        pixel.depth = 1;
        auto plane = std::make_shared<engine::Material>("Unlit/Texture");
        plane->SetMainTexture(texture);
        auto& quad = engine::MeshRenderer::CreatePrimitive(PrimitiveType::Quad, "Plane", plane);
        quad.gameObject().SetLayer(kWeapon);
        // The plane exactly fills the pixel camera's view.
        const float d = pixel.nearClipPlane + 0.01f;
        // Height of the view at distance d: with a 60 degree field of view and d = 1 it is 2 *
        // tan(30°), about 1.155. The width follows from the aspect. d lies just past the near
        // plane, so the quad is not clipped.
        const float h = 2.0f * d * std::tan(glm::radians(pixel.fieldOfView) * 0.5f);
        quad.transform().SetLocalScale({h * pixel.aspect(), h, 1});
        quad.transform().SetPosition(pixel.transform().position() + glm::vec3(0, 0, d));

        const Picture picture = Frame();
        // A camera with a target texture measures its view in that texture's pixels, not in the
        // screen's.
        EXPECT_EQ(world.pixelRect(), glm::ivec4(0, 0, 80, 45));
        // Along every row, colour changes only between 4-pixel blocks (320 / 80).
        int changes = 0;
        int changesInsideBlocks = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 1; x < kWidth; ++x) {
                // Only neighbours in the same row are compared, which is why x starts at 1.
                if (picture.At(x, y) == picture.At(x - 1, y))
                    continue;
                ++changes;
                // A change between x = 3 and x = 4 falls on a block edge; one between 4 and 5 lies
                // inside a block.
                changesInsideBlocks += (x % 4 != 0) ? 1 : 0;
            }
        }
        // The two limits below are shares of this count, so it has to be large enough for them to
        // mean something.
        ASSERT_GT(changes, 200) << "the scene has edges to look at";
        // With 400 changes, sharp filtering may have at most 8 inside blocks, while smooth
        // filtering must have more than 133, since it blends from one texture pixel to the next.
        if (blocky)
            EXPECT_LE(changesInsideBlocks, changes / 50) << "hard pixel edges";
        else
            EXPECT_GT(changesInsideBlocks, changes / 3) << "smoothed edges";
    }
}

TEST_F(ScreenshotTest, ASecondCameraDrawsOnlyItsViewport) {
    auto& main = MakeCamera("Main");
    main.backgroundColor = {0, 0, 1, 1};
    auto& corner = MakeCamera("Corner");
    corner.rect = {0.5f, 0.5f, 0.5f, 0.5f};  // top right
    corner.backgroundColor = {1, 0, 0, 1};
    // Drawn after the main camera, so its red lands on top of the blue.
    corner.depth = 1;

    const Picture picture = Frame();
    // (240, 45) is in the top right quarter, as y runs down from the top; the next two samples lie
    // to its left and below it.
    EXPECT_EQ(picture.At(kWidth * 3 / 4, kHeight / 4), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(picture.At(kWidth / 4, kHeight / 4), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(picture.At(kWidth * 3 / 4, kHeight * 3 / 4), glm::ivec4(0, 0, 255, 255));
    // Exactly 160 * 90 = 14400 red pixels: the camera's colour clear must stop at the edge of its
    // rectangle.
    EXPECT_EQ(picture.CountWhere([](glm::ivec4 c) { return c.r == 255; }), kWidth * kHeight / 4);
}

TEST_F(ScreenshotTest, ADepthOnlyCameraDrawsItsLayerOnTopOfTheWorld) {
    constexpr int kWeapon = 9;
    auto& main = MakeCamera("Main");
    main.cullingMask = ~(1u << kWeapon);
    auto& hand = MakeCamera("Hand");
    hand.cullingMask = 1u << kWeapon;
    // The wall's depth is cleared but its colour stays. Without this the sphere at z = 6 would
    // fail the depth test against the wall at z = 2.
    hand.clearFlags = engine::CameraClearFlags::Depth;
    hand.depth = 1;
    Prop(PrimitiveType::Cube, {0, 0, 2}, {0, 0, 1, 1}, "Unlit/Color")
        .transform()
        .SetLocalScale({4, 4, 0.1f});  // a wall close in front
    Prop(PrimitiveType::Sphere, {0, 0, 6}, {0, 1, 0, 1}, "Unlit/Color")
        .gameObject()
        .SetLayer(kWeapon);  // far behind the wall

    const Picture picture = Frame();
    EXPECT_EQ(picture.At(kWidth / 2, kHeight / 2), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(picture.At(10, kHeight / 2), glm::ivec4(0, 0, 255, 255)) << "the wall around it";
}

TEST_F(ScreenshotTest, GlobalLookValuesChangeWhatIsSeen) {
    MakeCamera("Eye");
    // The lamp sits at the camera, and its range of 40 reaches well past the box at z = 12, so the
    // face in view is lit head on.
    Lamp({0, 0, 0}, 40.0f, 1.0f);
    Prop(PrimitiveType::Cube, {0, 0, 12}, {1, 1, 1, 1}).transform().SetLocalScale({3, 3, 1});
    const int cx = kWidth / 2;
    const int cy = kHeight / 2;

    // The baseline for all the later frames, taken before any global value is set here.
    const glm::ivec4 plain = Frame().At(cx, cy);
    EXPECT_GT(plain.g, 60);

    engine::Shader::SetGlobalFloat("_FalloffFactor", 0.25f);  // dark eats the far wall
    engine::Shader::SetGlobalColor("_FalloffColor", {1, 0, 0, 1});
    const glm::ivec4 fogged = Frame().At(cx, cy);
    // The falloff colour is pure red, so red climbs while the box's own green fades.
    EXPECT_GT(fogged.r, 200);
    EXPECT_LT(fogged.g, plain.g / 3);

    engine::Shader::EnableKeyword("TURN_OFF_FALLOFF");
    // The factor is still 0.25 here, so an exact match with the baseline shows that the keyword
    // alone switches the falloff off.
    EXPECT_EQ(Frame().At(cx, cy), plain);
    engine::Shader::DisableKeyword("TURN_OFF_FALLOFF");

    // The falloff goes back to nothing first, so that the brightness is the only difference from
    // the baseline.
    engine::Shader::SetGlobalFloat("_FalloffFactor", 0.0f);
    engine::Shader::SetGlobalFloat("_ShaderBrightness", 1.0f);  // the options slider at full
    EXPECT_GT(Frame().At(cx, cy).g, plain.g);
}

TEST_F(ScreenshotTest, AFadedObjectFadesWithTheTransparency) {
    MakeCamera("Eye");
    Lamp({0, 0, 0});
    Prop(PrimitiveType::Capsule, {0, 0, 3}, {1, 1, 1, 1}, "Transparent/Faded");
    engine::Shader::SetGlobalFloat("_Transparency", 1.0f);
    // Measured while the value is 1: the empty frame that follows proves something only if the
    // capsule was visible before.
    const int present = Frame().Brightness(kWidth / 2, kHeight / 2);
    engine::Shader::SetGlobalFloat("_Transparency", 0.0f);
    EXPECT_TRUE(IsBackground(Frame().At(kWidth / 2, kHeight / 2)));
    EXPECT_GT(present, 150);
}

TEST_F(ScreenshotTest, TheHighlightOutlineGrowsTheSilhouette) {
    MakeCamera("Eye");
    Lamp({0, 0, 0});
    auto& box = Prop(PrimitiveType::Cube, {0, 0, 4}, {1, 1, 1, 1}, "Custom/DiffuseHighlight");
    const auto covered = [](glm::ivec4 c) { return !IsBackground(c); };
    const int bare = Frame().CountWhere(covered);
    // Changes the material of the box already in the scene; nothing is rebuilt, and the next frame
    // has to pick the value up.
    box.material().SetFloat("_OutlineWidth", 0.007f);
    const int outlined = Frame().CountWhere(covered);
    EXPECT_GT(bare, 100);
    // Counting all covered pixels catches growth on any side of the box without knowing where its
    // edges fall.
    EXPECT_GT(outlined, bare + 100);
}

TEST_F(ScreenshotTest, TheEyeCameraDrawsWithItsReplacementShader) {
    auto& eye = MakeCamera("EnemyEye");
    Prop(PrimitiveType::Cube, {-1, 0, 4}, {0.5f, 0.5f, 0.5f, 1});  // no lamp: dark when lit
    // Its one sub-shader carries the RenderType tag value "Sky", for which the replacement shader
    // has no counterpart. It must be registered before the prop that names it is made.
    engine::ShaderDefinition sky{
        "Test/Sky",
        2000,
        {engine::SubShader{{{"RenderType", "Sky"}}, {engine::ShaderPass{}}}},
        {},
        {}};
    engine::Shader::Register(sky);
    Prop(PrimitiveType::Cube, {1, 0, 4}, {1, 1, 1, 1}, "Test/Sky");
    // Columns 120 and 200, on either side of the centre, where the cubes at x = -1 and x = 1
    // appear.
    const int left = kWidth * 3 / 8;  // the Standard cube
    const int right = kWidth * 5 / 8;

    const Picture normal = Frame();
    // From here each object is drawn with the replacement's sub-shader whose RenderType matches
    // its own; an object with no match is left out.
    eye.SetReplacementShader(engine::Shader::Find("Custom/EnemyVision"), "RenderType");
    engine::Shader::SetGlobalFloat("_Brightness", 2.0f);
    engine::Shader::SetGlobalFloat("_Bright", 1.0f);
    const Picture vision = Frame();
    EXPECT_GT(vision.Brightness(left, kHeight / 2), normal.Brightness(left, kHeight / 2) + 150);
    // The right-hand cube is visible in the normal frame, so its absence in the other is down to
    // the replacement and not to its place or colour.
    EXPECT_FALSE(IsBackground(normal.At(right, kHeight / 2)));
    EXPECT_TRUE(IsBackground(vision.At(right, kHeight / 2))) << "no sub-shader for its type";
}

}  // namespace
