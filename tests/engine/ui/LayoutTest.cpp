/*
 * Checks how anchored and stretched rectangles turn into screen pixels under a scaled canvas. The
 * parameterised tests hand a screen size to UiFixture, which applies it before the canvas exists,
 * and compare rects with values worked out from the expected scale. The last test changes the
 * screen size and canvas settings in place and reads the scale back with no frame stepped in
 * between.
 */
#include <cmath>

#include "UiFixture.h"

using engine::UiRect;

namespace {

struct ScreenCase {
    int width;
    int height;
    float scale;  // expected pixels per reference unit with width and height weighed evenly
};

class LayoutTest : public UiFixture, public testing::WithParamInterface<ScreenCase> {
protected:
    // GetParam is static, so it can be called here although the WithParamInterface base is not
    // constructed yet.
    LayoutTest() : UiFixture(GetParam().width, GetParam().height) {}
};

}  // namespace

TEST_P(LayoutTest, ElementsKeepTheirPlaceAndProportionOnEveryScreen) {
    const ScreenCase screen = GetParam();
    const float s = screen.scale;
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f);

    // A pause button in the top-right corner, 50 units from both edges.
    auto& pause = Element("Pause", nullptr, {1.0f, 1.0f}, {-50.0f, -50.0f}, {200.0f, 100.0f});
    // With the pivot in the top-right corner the -50 offsets place that corner: on 1920 x 1080 the
    // rect runs from (1670, 930) to (1870, 1030).
    pause.GetComponent<engine::RectTransform>()->pivot = {1.0f, 1.0f};
    ExpectRectNear(RectOf(pause),
                   UiRect{{w - 250.0f * s, h - 150.0f * s}, {w - 50.0f * s, h - 50.0f * s}});

    // A window stretched over the screen with margins, and a button centred in it.
    auto& window = engine::GameObject::Create("Window", canvasObject);
    window.AddComponent<engine::RectTransform>().SetStretched(100.0f, 100.0f, 100.0f, 300.0f);
    ExpectRectNear(RectOf(window),
                   UiRect{{100.0f * s, 100.0f * s}, {w - 100.0f * s, h - 300.0f * s}});
    // Anchored to the middle of the window's bottom edge with a centred pivot, so the height of
    // 120 reaches from 80 - 60 = 20 to 80 + 60 = 140 units above that edge.
    auto& ok = Element("Ok", &window, {0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 120.0f});
    const float middle = w * 0.5f;
    ExpectRectNear(RectOf(ok), UiRect{{middle - 150.0f * s, 100.0f * s + 20.0f * s},
                                      {middle + 150.0f * s, 100.0f * s + 140.0f * s}});

    // Corners come bottom-left, top-left, top-right, bottom-right.
    const auto corners = ok.GetComponent<engine::RectTransform>()->screenCorners();
    EXPECT_EQ(corners[0], RectOf(ok).min);
    EXPECT_EQ(corners[2], RectOf(ok).max);
    EXPECT_EQ(corners[1], glm::vec2(RectOf(ok).min.x, RectOf(ok).max.y));
}

TEST_P(LayoutTest, MovingAnElementToAScreenPointPutsItsPivotThere) {
    auto& stick = Element("Stick", nullptr, {0.0f, 0.0f}, {300.0f, 300.0f}, {250.0f, 250.0f});
    auto* rect = stick.GetComponent<engine::RectTransform>();
    // The target is in screen pixels and must not be scaled, while the size still is: 250 units
    // become 166.7 px at 2/3.
    rect->SetPivotScreenPosition({400.0f, 200.0f});
    EXPECT_NEAR(rect->pivotScreenPosition().x, 400.0f, 1e-3f);
    EXPECT_NEAR(rect->pivotScreenPosition().y, 200.0f, 1e-3f);
    EXPECT_NEAR(RectOf(stick).size().x, 250.0f * GetParam().scale, 1e-3f);
}

// The expected scale is the smaller of width / 1920 and height / 1080: 1280 x 800 gives min(0.667,
// 0.741) and 2400 x 1080 gives min(1.25, 1).
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutTest,
    testing::Values(ScreenCase{1920, 1080, 1.0f}, ScreenCase{1280, 720, 2.0f / 3.0f},
                    ScreenCase{1280, 800, 2.0f / 3.0f}, ScreenCase{2400, 1080, 1.0f}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST_F(UiFixture, MatchingByWidthOrHeightPicksTheScale) {
    engine::Application::SetScreenSize(2400, 1080);
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f) << "expand: the reference fits whole";
    engine::Application::SetScreenSize(1920, 1200);
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);
    // Wider than the reference, so the two ends of the match value differ: 2400 / 1920 = 1.25 by
    // width, 1080 / 1080 = 1 by height.
    engine::Application::SetScreenSize(2400, 1080);
    canvas->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(canvas->scaleFactor(), 1.25f, 1e-4f);
    canvas->matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);
    canvas->scaleWithScreen = false;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}
