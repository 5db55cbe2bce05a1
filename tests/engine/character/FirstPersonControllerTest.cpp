/*
 * Walks, turns and freezes a complete player rig through queued keys, mouse motion and on-screen
 * input, then checks the resulting position, speed and view angles. A test loads a room or a
 * staircase first, because the rig's pointers are null until the player is spawned; then it queues
 * input, steps frames and reads the components back. Sixty frames make one second, so 120 frames
 * at 2.6 m/s should end 5.2 m along +Z. State switches are checked through the recorded changes,
 * which name the component that switched.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerRigScene.h"
#include "engine/character/CharacterController.h"

namespace {

using engine::Key;
using engine::StateChange;

class FirstPersonControllerTest : public PlayerRigScene {};

struct PaceCase {
    const char* name;
    // Switched on in this order before a key is held; an empty list leaves the plain walk.
    std::vector<const char*> states;
    bool holdRunButton;
    float expectedSpeed;  ///< [m/s]
    float sideways;       ///< drift allowed across the walk [m]
};

class PaceTest : public FirstPersonControllerTest,
                 public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceTest, TwoSecondsOfForwardInputCoverTheStatesDistance) {
    const PaceCase& pace = GetParam();
    LoadRoom();
    // A name the controller does not know gives Unknown and ends the test here, before a wrong
    // pace is measured.
    for (const char* state : pace.states)
        ASSERT_EQ(controller->SetState(state, true), StateChange::Changed);
    Hold(Key::W);
    if (pace.holdRunButton)
        Hold(Key::LeftShift);
    runtime.StepFrames(2 * 60);
    // The tolerance is little more than one walking frame (2.6 / 60 = 0.043 m), so a start two
    // frames late would fail.
    EXPECT_NEAR(feet().z, pace.expectedSpeed * 2.0f, 0.05f);
    EXPECT_NEAR(feet().x, 0.0f, pace.sideways);
    EXPECT_NEAR(controller->horizontalSpeed(), pace.expectedSpeed, 0.01f);
}

// The 0.6 scale applies on top of the chosen pace: 1.56 m/s walking, 2.7 m/s running. Freeze wins
// over both the Run state and the run button. The case name becomes part of the test name, so it
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    States, PaceTest,
    ::testing::Values(PaceCase{"Walk", {}, false, 2.6f, 1e-3f},
                      PaceCase{"RunState", {"Run"}, false, 4.5f, 1e-3f},
                      PaceCase{"RunButton", {}, true, 4.5f, 1e-3f},
                      // The unsteady sway steers the walk a little from side to side.
                      PaceCase{"Unsteady", {"Unsteady"}, false, 2.6f * 0.6f, 0.3f},
                      PaceCase{"UnsteadyRun", {"Unsteady", "Run"}, false, 4.5f * 0.6f, 0.3f},
                      PaceCase{"Frozen", {"Freeze"}, false, 0.0f, 1e-3f},
                      PaceCase{"FrozenRunning", {"Run", "Freeze"}, true, 0.0f, 1e-3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstPersonControllerTest, StrafesAndWalksAlongTheWayTheBodyFaces) {
    LoadRoom();
    controller->SetYaw(90.0f);  // facing +X: forward is +X, right is -Z
    Hold(Key::W);
    Hold(Key::D);
    runtime.StepFrames(60);
    // Diagonal input is no faster than straight input.
    EXPECT_NEAR(feet().x, 2.6f / std::sqrt(2.0f), 0.03f);
    // Each axis gets 2.6 / 1.414 = 1.84 m in the second, which makes a path of 2.6 m.
    EXPECT_NEAR(feet().z, -2.6f / std::sqrt(2.0f), 0.03f);
}

TEST_F(FirstPersonControllerTest, TheOnScreenJoystickMovesLikeTheKeys) {
    LoadRoom();
    // Set once, the vector keeps acting until it is replaced. Half deflection gives half the pace:
    // 0.5 * 2.6 m/s for one second is 1.3 m.
    input->SetMoveVector({0.0f, 0.5f});
    runtime.StepFrames(60);
    EXPECT_NEAR(feet().z, 1.3f, 0.03f);
    input->SetMoveVector({0.0f, 0.0f});
    runtime.StepFrames(30);
    // Another half second at the old pace would have added 0.65 m, so this shows that the body
    // stops without coasting.
    EXPECT_NEAR(feet().z, 1.3f, 0.03f);
}

TEST_F(FirstPersonControllerTest, FreezeStopsMovementAndLookUntilItIsSwitchedOff) {
    LoadRoom();
    controller->SetState("Freeze", true);
    Hold(Key::W);
    // At 5 degrees per look unit, each frame offers 20 degrees of yaw from the mouse and 25 from
    // the touch pad; none of it may get through.
    for (int frame = 0; frame < 30; ++frame) {
        MoveMouse({40.0f, 20.0f});
        input->SetLookDelta({100.0f, 0.0f});
        runtime.StepFrames(1);
    }
    EXPECT_NEAR(glm::length(feet()), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(controller->yaw(), 0.0f);
    EXPECT_FLOAT_EQ(camera->pitch(), 0.0f);

    controller->SetState("Freeze", false);
    MoveMouse({2.0f, 0.0f});  // 0.2 look units at 5 degrees each
    runtime.StepFrames(30);
    // W has been down since before the freeze, so half a second of walking gives about 1.3 m
    // without a new key press.
    EXPECT_GT(feet().z, 1.0f);
    // Look given while frozen is dropped, not saved up for later.
    EXPECT_NEAR(controller->yaw(), 1.0f, 1e-3f);
    EXPECT_EQ(changes,
              (std::vector<Change>{{controller, "Freeze", true}, {controller, "Freeze", false}}));
}

TEST_F(FirstPersonControllerTest, UnknownStatesAndRepeatsChangeNothingAndTellNobody) {
    LoadRoom();
    EXPECT_EQ(controller->SetState("Fly", true), StateChange::Unknown);
    EXPECT_EQ(controller->SetState("Run", true), StateChange::Changed);
    EXPECT_EQ(controller->SetState("Run", true), StateChange::Unchanged);
    EXPECT_EQ(camera->SetState("Freeze", true), StateChange::Unknown);
    // Still Changed although the controller's Run is already on: each component keeps its own
    // states, and switching one does not switch the other.
    EXPECT_EQ(camera->SetState("Run", true), StateChange::Changed);
    EXPECT_EQ(changes, (std::vector<Change>{{controller, "Run", true}, {camera, "Run", true}}));
}

struct LookCase {
    const char* name;
    glm::vec2 sensitivity;
    glm::vec2 mousePixels;  ///< one frame's motion
    glm::vec2 touchPixels;  ///< one frame's drag on the look pad
    float yaw;              ///< [degrees]
    float pitch;            ///< [degrees]
};

class LookTest : public FirstPersonControllerTest,
                 public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookTest, SensitivityScalesEachAxisOfTheLook) {
    const LookCase& look = GetParam();
    LoadRoom();
    input->lookSensitivity = look.sensitivity;
    MoveMouse(look.mousePixels);
    input->SetLookDelta(look.touchPixels);
    // The motion is given once but three frames run, so applying it again in each frame would
    // triple the angles.
    runtime.StepFrames(3);
    EXPECT_NEAR(controller->yaw(), look.yaw, 1e-3f);
    EXPECT_NEAR(camera->pitch(), look.pitch, 1e-3f);
    // Yaw turns the body, pitch only the camera.
    EXPECT_NEAR(player->transform().forward().y, 0.0f, 1e-5f);
    // Recomputes the angles from the camera's world direction, which shows that the child camera
    // inherits the body's yaw. The 80 degree clamp keeps a horizontal part in the vector, so atan2
    // stays meaningful.
    glm::vec3 view = camera->transform().forward();
    EXPECT_NEAR(glm::degrees(std::asin(view.y)), look.pitch, 1e-2f);
    EXPECT_NEAR(glm::degrees(std::atan2(view.x, view.z)), look.yaw, 1e-2f);
}

// An angle is pixels * units per pixel * sensitivity: 20 * 0.1 * 5 = 10 degrees by mouse, 100 *
// 0.05 * 5 = 25 by touch. The clamped case asks for 500 * 0.1 * 5 = 250 degrees and stops at 80.
INSTANTIATE_TEST_SUITE_P(Axes, LookTest,
                         ::testing::Values(
                             // A mouse gives 0.1 look units per pixel; the touch pad 0.05.
                             LookCase{"DefaultMouse", {5, 5}, {20, 10}, {0, 0}, 10.0f, 5.0f},
                             LookCase{"LowSensitivity", {2, 2}, {20, 10}, {0, 0}, 4.0f, 2.0f},
                             LookCase{"PerAxis", {8, 1}, {10, 10}, {0, 0}, 8.0f, 1.0f},
                             LookCase{"LeftAndDown", {5, 5}, {-20, -10}, {0, 0}, -10.0f, -5.0f},
                             LookCase{"TouchPad", {5, 5}, {0, 0}, {100, -40}, 25.0f, -10.0f},
                             LookCase{"PitchClamped", {5, 5}, {0, 500}, {0, 0}, 0.0f, 80.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstPersonControllerTest, ResetStatesRestoresTheSensitivityMadeDefault) {
    LoadRoom();
    input->lookSensitivity = {3.0f, 3.0f};
    input->SetAsDefault();
    input->lookSensitivity = {9.0f, 9.0f};  // a later change that was not made default
    controller->SetState("Unsteady", true);
    controller->SetState("Freeze", true);
    // Switching a state leaves the tuning as it is; only a reset restores it.
    EXPECT_EQ(input->lookSensitivity, glm::vec2(9.0f, 9.0f));
    controller->ResetStates();
    EXPECT_EQ(input->lookSensitivity, glm::vec2(3.0f, 3.0f));
    EXPECT_FALSE(controller->IsStateOn("Unsteady"));
    EXPECT_FALSE(controller->IsStateOn("Freeze"));
    // Two switches on, then one change for each state the reset turned off.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(FirstPersonControllerTest, ADisabledCameraIsLeftToWhoeverTurnsIt) {
    LoadRoom();
    camera->SetEnabled(false);
    // A negative turn about +X raises a +Z view, so -30 here matches a pitch of +30.
    glm::quat faceTheMonster = glm::angleAxis(glm::radians(-30.0f), glm::vec3(1, 0, 0));
    camera->transform().SetLocalRotation(faceTheMonster);
    MoveMouse({0.0f, 20.0f});
    runtime.StepFrames(3);
    EXPECT_FLOAT_EQ(camera->pitch(), 0.0f);
    // The absolute value is needed because q and -q are the same rotation; a dot product of 1 or
    // -1 means equal.
    EXPECT_GT(std::abs(glm::dot(camera->transform().localRotation(), faceTheMonster)),
              1.0f - 1e-6f);
    // Back in control, the look carries on from where the camera was left: 30 degrees up.
    camera->SetEnabled(true);
    runtime.StepFrames(1);
    // The 20 pixels moved while the camera was off would have added 10 degrees; they are dropped,
    // not applied late.
    EXPECT_NEAR(camera->pitch(), 30.0f, 1e-3f);
}

TEST_F(FirstPersonControllerTest, ClimbsTheStairsToTheFloorAboveOnForwardInput) {
    Load([this](engine::Scene&) {
        Floor();
        // Climbs 15 * 0.2 = 3 m and ends at z = 1 + 15 * 0.3 = 5.5. Four seconds at 2.6 m/s allow
        // 10.4 m, enough to reach the landing, which runs on to z = 15.5.
        Staircase(15, 0.2f, 0.3f, 2.0f);
        SpawnPlayer({0.0f, 0.0f, 0.0f});
    });
    Hold(Key::W);
    runtime.StepFrames(4 * 60);
    EXPECT_NEAR(feet().y, 3.0f, 0.02f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(FirstPersonControllerTest, TheCameraBobsWhileWalkingAndSettlesWhenStanding) {
    LoadRoom();
    Hold(Key::W);
    float lowest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        runtime.StepFrames(1);
        // Sampled in every frame because the bob swings; a single reading at the end could catch
        // it near its rest height.
        lowest = std::min(lowest, camera->bobOffset().y);
    }
    EXPECT_LT(lowest, -0.02f);
    Hold(Key::W, false);
    runtime.StepFrames(60);
    EXPECT_NEAR(camera->transform().localPosition().y, 1.6f, 1e-4f);
}

}  // namespace
