/*
 * Checks the fade that covers the screen at level start and on request, counted in exact frames.
 * The fader is steered through its fadeIn flag and reports through faded, which changes only when
 * a fade has run to its end. While the screen is covered or fading, a control component sits on
 * the player's camera and the camera carries an overlay colour; both go once the screen is clear.
 */
#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "engine/render/Material.h"
#include "game/round/ScreenFader.h"

namespace {

using game::ScreenFadeControl;
using game::ScreenFader;

constexpr int kFadeFrames = 120;  // 2 s at the 1/60 s step

class ScreenFaderTest : public RoundFixture {
protected:
    // The scene is loaded but no frame has run yet, so each test counts its frames from the very
    // start of the fade-in.
    ScreenFaderTest() {
        Level([this](engine::Scene&) {
            camera = &PlayerCamera();
            fader = &engine::GameObject::Create("ScreenFader").AddComponent<ScreenFader>();
        });
    }
    float Alpha() const { return fader->fadeMaterial->color().a; }
    std::size_t ControlsOnCamera() const {
        return camera->gameObject().GetComponents<ScreenFadeControl>().size();
    }

    engine::Camera* camera = nullptr;
    ScreenFader* fader = nullptr;
};

TEST_F(ScreenFaderTest, LevelStartsCoveredAndClearsOverTwoSeconds) {
    EXPECT_TRUE(fader->faded);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    runtime.StepFrames(1);
    ASSERT_EQ(ControlsOnCamera(), 1u);
    ASSERT_TRUE(camera->overlayColor().has_value());
    EXPECT_FLOAT_EQ(camera->overlayColor()->a, 1.0f);  // the first frame was drawn covered

    // 1 + 59 = 60 of 120 frames, so alpha is at one half. The next 59 reach frame 119, and one
    // more ends the fade.
    runtime.StepFrames(kFadeFrames / 2 - 1);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(fader->faded);

    runtime.StepFrames(kFadeFrames / 2 - 1);
    EXPECT_TRUE(fader->faded) << "one frame before the end";
    runtime.StepFrames(1);
    EXPECT_FALSE(fader->faded);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    runtime.StepFrames(1);
    EXPECT_EQ(ControlsOnCamera(), 0u);
    EXPECT_FALSE(camera->overlayColor().has_value());
}

TEST_F(ScreenFaderTest, FadeOutCoversTheScreenAndKeepsItCovered) {
    // The fade-in takes 120 frames and its control leaves one frame later, so two extra frames
    // start the test from a clear screen.
    runtime.StepFrames(kFadeFrames + 2);
    fader->fadeIn = false;
    runtime.StepFrames(kFadeFrames - 1);
    EXPECT_FALSE(fader->faded);
    EXPECT_NEAR(Alpha(), 1.0f - 1.0f / kFadeFrames, 1e-4f);
    runtime.StepFrames(1);
    EXPECT_TRUE(fader->faded);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // A finished fade-out keeps its control and overlay, unlike a finished fade-in, or the scene
    // would show again.
    runtime.StepFrames(30);
    ASSERT_EQ(ControlsOnCamera(), 1u);
    ASSERT_TRUE(camera->overlayColor().has_value());
    EXPECT_FLOAT_EQ(camera->overlayColor()->a, 1.0f);
}

TEST_F(ScreenFaderTest, FlipAndFlipBackWithinOneFrameStartsNoFade) {
    runtime.StepFrames(kFadeFrames + 2);
    ASSERT_EQ(ControlsOnCamera(), 0u);
    fader->fadeIn = false;
    fader->fadeIn = true;
    // The fader sees the flag as it stands when a frame runs, so a change undone before then goes
    // unnoticed.
    runtime.StepFrames(10);
    EXPECT_EQ(ControlsOnCamera(), 0u);
    EXPECT_FALSE(fader->faded);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(ScreenFaderTest, FadeOutWhileStillCoveredDoesNothing) {
    runtime.StepFrames(10);
    fader->fadeIn = false;  // the fade-in from the level start is still running
    // After 10 + 120 frames the fade-in is over and the screen is still clear: the early request
    // was dropped, not kept for later.
    runtime.StepFrames(kFadeFrames);
    EXPECT_FALSE(fader->faded);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(ControlsOnCamera(), 0u);
}

TEST_F(ScreenFaderTest, FrameTimeStepsWhenFixedDeltaIsOff) {
    fader->fixedDelta = false;
    // 39 steps of 0.05 s make 1.95 s, so the screen is still covered; the fortieth reaches 2 s.
    for (int frame = 0; frame < 39; ++frame)
        runtime.Step(0.05f);  // 20 frames a second: 2 s is 40 frames, not 120
    EXPECT_TRUE(fader->faded);
    runtime.Step(0.05f);
    EXPECT_FALSE(fader->faded);
}

}  // namespace
