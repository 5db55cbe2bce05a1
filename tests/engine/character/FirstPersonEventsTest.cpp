/*
 * Checks what the rig's event handler passes between components and listeners: the pause value,
 * state changes and footsteps. Reads and writes of the pause value go to the latest registered
 * provider, or to the controller when there is none. Footsteps come from distance covered on the
 * ground, so these tests walk a known number of frames and compare the recorded steps with the
 * distance divided by the stride.
 */
#include <gtest/gtest.h>

#include "PlayerRigScene.h"

namespace {

using engine::Key;

class PauseTest : public PlayerRigScene {};

TEST_F(PauseTest, WithoutAProviderThePauseValueIsTheControllersPauseState) {
    LoadRoom();
    EXPECT_FALSE(handler->pause());
    handler->SetPause(true);
    EXPECT_TRUE(controller->isPaused());
    EXPECT_TRUE(handler->pause());

    Hold(Key::W);
    MoveMouse({20.0f, 20.0f});
    runtime.StepFrames(60);
    EXPECT_NEAR(glm::length(feet()), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(controller->yaw(), 0.0f);
    EXPECT_TRUE(steps.empty());

    controller->SetPaused(false);
    EXPECT_FALSE(handler->pause());
    runtime.StepFrames(30);
    EXPECT_GT(feet().z, 1.0f);
    // Saved-up motion would show here as 10 degrees of yaw.
    EXPECT_FLOAT_EQ(controller->yaw(), 0.0f);  // the mouse moved while paused
}

// A stand-in for the game's relay: it takes over the pause value and counts what it is told.
struct Relay {
    engine::FirstPersonController* controller;
    std::vector<bool> written;

    // Both functions capture this, so the relay must stay where it is and be unregistered before
    // it goes out of scope.
    engine::FirstPersonEventHandler::PauseValue Value() {
        return {[this] { return controller->isPaused(); },
                [this](bool paused) {
                    written.push_back(paused);
                    controller->SetPaused(paused);
                }};
    }
};

TEST_F(PauseTest, ARegisteredProviderServesReadsAndWritesUntilItLeaves) {
    LoadRoom();
    Relay relay{controller, {}};
    // The address is the key by which the provider is removed later.
    handler->RegisterPauseValue(&relay, relay.Value());
    handler->SetPause(true);
    handler->SetPause(false);
    handler->SetPause(true);
    EXPECT_EQ(relay.written, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(handler->pause());

    // A later provider serves until it unregisters; then the earlier one is back.
    Relay overlay{controller, {}};
    handler->RegisterPauseValue(&overlay, overlay.Value());
    handler->SetPause(false);
    EXPECT_EQ(overlay.written, (std::vector<bool>{false}));
    handler->UnregisterPauseValue(&overlay);
    handler->SetPause(true);
    EXPECT_EQ(relay.written.back(), true);
    // Three writes before the overlay and one after it; the overlay's own write never reached this
    // relay.
    EXPECT_EQ(relay.written.size(), 4u);

    handler->RemoveAll(&relay);
    handler->SetPause(false);
    EXPECT_EQ(relay.written.size(), 4u);
    // With no provider left, the write goes to the controller itself.
    EXPECT_FALSE(controller->isPaused());
}

TEST_F(PauseTest, AListenerMayUnregisterItselfWhileBeingTold) {
    LoadRoom();
    int once = 0, every = 0;
    int key = 0;
    handler->AddStateListener(&once, [&](const engine::FirstPersonStateEvent&) {
        ++once;
        // Changes the listener list in the middle of a dispatch. The next line still uses this
        // callback's captures, so the handler must keep the callback alive until it returns.
        handler->RemoveAll(&once);
        handler->AddStateListener(&key, [&](const engine::FirstPersonStateEvent&) { ++every; });
    });
    controller->SetState("Run", true);
    controller->SetState("Run", false);
    controller->SetState("Unsteady", true);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 2);  // added during the first call, heard from the second on
}

class FootstepTest : public PlayerRigScene {};

TEST_F(FootstepTest, WalkingStepsEveryHalfMetreWithAlternatingFeet) {
    LoadRoom();
    Hold(Key::W);
    runtime.StepFrames(2 * 60);
    // 5.2 m at a 0.5 m stride.
    ASSERT_EQ(steps.size(), 10u);
    // The first step falls after a full stride, so step i lands at (i + 1) * 0.5 m; the eleventh
    // would need 5.5 m.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].index, static_cast<int>(i));
        EXPECT_EQ(steps[i].foot, static_cast<int>(i % 2));
        EXPECT_FALSE(steps[i].running);
        EXPECT_NEAR(steps[i].position.z, 0.5f * static_cast<float>(i + 1), 0.05f);
    }
}

TEST_F(FootstepTest, RunningTakesLongerStridesAtAFasterCadence) {
    LoadRoom();
    controller->SetState("Run", true);
    Hold(Key::W);
    // 145 * 4.5 / 60 = 10.875 m is 14.5 strides, half a stride away from either neighbouring
    // count. At 120 frames it would be exactly 12, where rounding could tip the result.
    runtime.StepFrames(145);
    // 10.9 m at a 0.75 m stride: 6 steps a second against 5.2 walking.
    EXPECT_EQ(steps.size(), 14u);
    // Stops the test before back() is called on an empty vector.
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(steps.back().running);
}

TEST_F(FootstepTest, NoStepsWhileStandingFrozenOrFalling) {
    Load([this](engine::Scene&) {
        Floor();
        SpawnPlayer({0.0f, 30.0f, 0.0f});
    });
    Hold(Key::W);
    runtime.StepFrames(60);  // in the air the whole second
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_TRUE(steps.empty());
    // Released while still falling, so that landing does not turn into walking.
    Hold(Key::W, false);
    runtime.StepFrames(4 * 60);  // landed, standing
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_TRUE(steps.empty());
    controller->SetState("Freeze", true);
    Hold(Key::W);
    runtime.StepFrames(60);
    EXPECT_TRUE(steps.empty());
}

TEST_F(FootstepTest, UnsteadyStepsAreUnevenButKeepTheAverageStride) {
    LoadRoom();
    // Switched on the footsteps alone, so the controller keeps its full 2.6 m/s.
    footsteps->SetState("Unsteady", true);
    Hold(Key::W);
    runtime.StepFrames(6 * 60);  // 15.6 m
    ASSERT_GT(steps.size(), 20u);
    float shortest = 1e9f, longest = 0.0f;
    // Starts at 1 because a stride is the gap between two steps.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        float stride = steps[i].position.z - steps[i - 1].position.z;
        shortest = std::min(shortest, stride);
        longest = std::max(longest, stride);
    }
    EXPECT_LT(shortest, 0.45f);
    EXPECT_GT(longest, 0.55f);
    // Allows 28 to 35 steps over the 15.6 m.
    EXPECT_NEAR(15.6f / static_cast<float>(steps.size()), 0.5f, 0.06f);
}

}  // namespace
