/*
 * Walks a capsule-shaped character through small scenes of boxes and checks where its feet end up.
 * Each test builds its scene in Load, spawns the player there, then sets the walker's velocity and
 * steps frames of 1/60 s. The walker turns that velocity and its own gravity into one controller
 * move a frame, so collisions, steps and slopes are left to the controller. Expected positions
 * follow from the 0.3 m radius and 1.8 m height of the spawned capsule.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CharacterScene.h"
#include "engine/character/CharacterController.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"

namespace {

using engine::CharacterController;
using engine::CollisionFlags;

constexpr float kGravity = -9.81f;  ///< [m/s²]

// Walks a bare CharacterController by a fixed velocity each frame, with gravity, the way a
// first-person controller would.
class Walker : public engine::Component {
public:
    glm::vec3 velocity{0.0f};  ///< wanted horizontal velocity [m/s]
    float fallSpeed = 0.0f;    ///< [m/s]
    // Starts far below any scene, so the first frame replaces it.
    float highest = -1e9f;     ///< highest feet seen [m]

protected:
    // Needs a CharacterController on the same object, as the result of the lookup is used
    // unchecked. Grounding is read before the move and so comes from the previous one; the
    // collision flags are read after it.
    void Update() override {
        auto& body = *gameObject().GetComponent<CharacterController>();
        float dt = engine::Time::deltaTime();
        // On the ground the fall starts afresh at one frame's gravity, 9.81 / 60 = 0.16 m/s. That
        // presses the capsule down by under 3 mm a frame, enough to keep touching the floor
        // without building up speed.
        fallSpeed = body.isGrounded() ? kGravity * dt : fallSpeed + kGravity * dt;
        body.Move(velocity * dt + glm::vec3(0.0f, fallSpeed * dt, 0.0f));
        if (HasFlag(body.collisionFlags(), CollisionFlags::Below))
            fallSpeed = 0.0f;
        highest = std::max(highest, transform().position().y);
    }
};

class CharacterControllerTest : public CharacterScene {
protected:
    // A player-sized capsule standing at `feet`.
    void Spawn(glm::vec3 feet) {
        engine::GameObject& object = engine::GameObject::Create("Player");
        object.transform().SetPosition(feet);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        // Half the height, which puts the object's origin at the feet.
        capsule.SetCenter({0.0f, 0.9f, 0.0f});
        // The capsule is complete by now, because the controller takes its radius and height from
        // it.
        body = &object.AddComponent<CharacterController>();
        walker = &object.AddComponent<Walker>();
        player = &object;
    }
    glm::vec3 feet() const { return player->transform().position(); }

    // Null until Spawn has run, so the scene must be loaded before feet() is called.
    engine::GameObject* player = nullptr;
    CharacterController* body = nullptr;
    Walker* walker = nullptr;
};

TEST_F(CharacterControllerTest, TakesItsShapeFromTheCapsuleColliderAndSettlesOnTheFloor) {
    Load([this](engine::Scene&) {
        Floor();
        Spawn({0.0f, 0.5f, 0.0f});
    });
    // Falling 0.5 m takes about 0.32 s, or 20 frames; the rest is time to settle.
    runtime.StepFrames(60);
    EXPECT_FLOAT_EQ(body->radius, 0.3f);
    EXPECT_FLOAT_EQ(body->height, 1.8f);
    EXPECT_TRUE(body->isGrounded());
    EXPECT_NEAR(feet().y, 0.0f, 0.02f);
    EXPECT_NEAR(feet().x, 0.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, WalkingIntoAWallAtAnAngleSlidesAlongItAndNeverPassesThrough) {
    // A wall across +Z whose near face is at z = 2.
    Load([this](engine::Scene&) {
        Floor();
        // The wall reaches to x = 10, well past the 5.5 m walked sideways, so the player cannot
        // get round its end.
        Box("Wall", {0.0f, 1.5f, 2.25f}, {20.0f, 3.0f, 0.5f});
        Spawn({0.0f, 0.0f, 0.0f});
    });
    runtime.StepFrames(2);
    walker->velocity = glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f)) * 2.6f;
    // Followed frame by frame, since a brief dip into the wall would not show in the final
    // position.
    float deepest = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        runtime.StepFrames(1);
        deepest = std::max(deepest, feet().z);
    }
    EXPECT_LE(deepest, 2.0f - 0.3f + 1e-3f);  // the capsule's front never enters the wall
    EXPECT_GT(deepest, 2.0f - 0.3f - 0.03f);  // it rests against it
    // Along the wall the sideways part of the walk goes on: 3 s at 2.6/√2 m/s, less the
    // first ~0.6 s spent reaching the wall at the same sideways speed.
    EXPECT_NEAR(feet().x, 3.0f * 2.6f / std::sqrt(2.0f), 0.15f);
    EXPECT_TRUE(HasFlag(body->collisionFlags(), CollisionFlags::Sides));
    EXPECT_NEAR(feet().y, 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, ACornerStopsTheWalkWithoutJitter) {
    Load([this](engine::Scene&) {
        Floor();
        Box("WallAhead", {0.0f, 1.5f, 2.25f}, {20.0f, 3.0f, 0.5f});
        Box("WallRight", {2.25f, 1.5f, 0.0f}, {0.5f, 3.0f, 20.0f});
        Spawn({0.0f, 0.0f, 0.0f});
    });
    walker->velocity = glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f)) * 4.5f;
    // At 4.5/√2 = 3.2 m/s the 1.7 m to either wall takes about 32 frames, so the player has long
    // been pushing into the corner when the position is taken.
    runtime.StepFrames(120);
    glm::vec3 settled = feet();
    runtime.StepFrames(30);
    // Both near faces are at 2 m, less the radius of 0.3 m.
    EXPECT_NEAR(settled.x, 1.7f, 0.03f);
    EXPECT_NEAR(settled.z, 1.7f, 0.03f);
    EXPECT_LT(glm::distance(settled, feet()), 1e-3f);
}

TEST_F(CharacterControllerTest, ClimbsAStaircaseOfLowStepsToTheFloorAbove) {
    Load([this](engine::Scene&) {
        Floor();
        // Fifteen steps 0.2 m high and 0.3 m deep: they rise to 3 m and, starting at z = 1, end at
        // z = 5.5.
        Staircase(15, 0.2f, 0.3f, 2.0f);
        Spawn({0.0f, 0.0f, 0.0f});
    });
    walker->velocity = {0.0f, 0.0f, 2.6f};
    runtime.StepFrames(5 * 60);
    EXPECT_NEAR(feet().y, 3.0f, 0.02f);
    EXPECT_GT(feet().z, 1.0f + 15 * 0.3f);
    EXPECT_TRUE(body->isGrounded());
    EXPECT_LT(walker->highest, 3.0f + 0.05f);  // no hop over the top step
}

TEST_F(CharacterControllerTest, WalksDownStairsOnTheGroundInsteadOfFlyingOff) {
    Load([this](engine::Scene&) {
        Floor();
        Staircase(15, 0.2f, 0.3f, 2.0f);
        // On the upper floor, 1.5 m behind the top step.
        Spawn({0.0f, 3.0f, 7.0f});
    });
    // Lets the player settle first, so that landing after the spawn does not count as an airborne
    // frame.
    runtime.StepFrames(10);
    ASSERT_NEAR(feet().y, 3.0f, 0.02f);
    walker->velocity = {0.0f, 0.0f, -2.6f};
    int airborneFrames = 0;
    // Four seconds at 2.6 m/s cover 10.4 m, enough to get from z = 7 down all the steps and onto
    // the floor before them.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        runtime.StepFrames(1);
        airborneFrames += body->isGrounded() ? 0 : 1;
    }
    EXPECT_NEAR(feet().y, 0.0f, 0.02f);
    EXPECT_LT(feet().z, 1.0f);
    EXPECT_EQ(airborneFrames, 0);
}

struct LedgeCase {
    const char* name;
    float height;  ///< [m]
    bool climbs;
};

class LedgeTest : public CharacterControllerTest,
                  public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(LedgeTest, StepsUpOnlyWhatTheStepOffsetAllows) {
    const LedgeCase& ledge = GetParam();
    Load([this, &ledge](engine::Scene&) {
        Floor();
        // Centred at half its height, so it stands on the floor; its near face is at z = 6 - 4 =
        // 2.
        Box("Ledge", {0.0f, ledge.height * 0.5f, 6.0f}, {4.0f, ledge.height, 8.0f});
        Spawn({0.0f, 0.0f, 0.0f});
    });
    walker->velocity = {0.0f, 0.0f, 2.6f};
    // Enough for 5.2 m of walking: a climber gets well past the face, while a blocked player rests
    // at z = 2 - 0.3 = 1.7.
    runtime.StepFrames(2 * 60);
    if (ledge.climbs) {
        EXPECT_NEAR(feet().y, ledge.height, 0.02f);
        EXPECT_GT(feet().z, 2.5f);
    } else {
        EXPECT_NEAR(feet().y, 0.0f, 0.02f);
        EXPECT_LE(feet().z, 2.0f - 0.3f + 1e-3f);
    }
}

// The cases at 0.33 m and 0.4 m close in on the step offset from both sides; changing the
// controller's default beyond them changes the expected results.
INSTANTIATE_TEST_SUITE_P(Heights, LedgeTest,
                         ::testing::Values(LedgeCase{"Kerb", 0.1f, true},
                                           LedgeCase{"Stair", 0.2f, true},
                                           LedgeCase{"JustUnderTheOffset", 0.33f, true},
                                           LedgeCase{"Table", 0.75f, false},
                                           LedgeCase{"JustOverTheOffset", 0.4f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class SlopeTest : public CharacterControllerTest,
                  public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, WalksUpSlopesUpToTheLimitAndNoSteeper) {
    const SlopeCase& slope = GetParam();
    // A 10 m long ramp rising along +Z from z = 1, its top surface through (0, 0, 1).
    Load([this, &slope](engine::Scene&) {
        Floor();
        float angle = glm::radians(slope.degrees);
        auto& ramp = Box("Ramp", {0.0f, 0.0f, 0.0f}, {4.0f, 0.2f, 10.0f});
        glm::vec3 alongSlope{0.0f, std::sin(angle), std::cos(angle)};
        glm::vec3 up{0.0f, std::cos(angle), -std::sin(angle)};
        // From the foot of the ramp, half its length up the slope and half its thickness down into
        // it. At 20 degrees this gives y = 1.71 - 0.09 = 1.62 and z = 1 + 4.70 + 0.03 = 5.73.
        glm::vec3 centre = glm::vec3(0.0f, 0.0f, 1.0f) + alongSlope * 5.0f - up * 0.1f;
        ramp.transform().SetPosition(centre);
        // A positive turn about +X would dip the +Z end, so the angle is negated to raise it.
        ramp.transform().SetRotation(glm::angleAxis(-angle, glm::vec3(1.0f, 0.0f, 0.0f)));
        Spawn({0.0f, 0.0f, -1.0f});
    });
    walker->velocity = {0.0f, 0.0f, 2.6f};
    // Three seconds give 7.8 m of walking, 2 m of it up to the ramp. The remaining 5.8 m lift the
    // player by about 2 m on the gentlest slope, above the 1.5 m asked for.
    runtime.StepFrames(3 * 60);
    if (slope.climbs)
        EXPECT_GT(feet().y, 1.5f);
    else
        EXPECT_LT(feet().y, 0.5f);
}

// The slope limit must lie between 40 and 55 degrees for these results to hold.
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{"Gentle", 20.0f, true},
                                           SlopeCase{"Steep", 40.0f, true},
                                           SlopeCase{"TooSteep", 55.0f, false},
                                           SlopeCase{"Cliff", 75.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterControllerTest, FallsUnderGravityAndLandsWithoutSinking) {
    Load([this](engine::Scene&) {
        Floor();
        Spawn({0.0f, 5.0f, 0.0f});
    });
    // After 10 frames the fall has reached about 1.6 m/s and covered some 0.15 m of the 5 m. The
    // whole drop takes about a second, well within the 120 frames that follow.
    runtime.StepFrames(10);
    EXPECT_FALSE(body->isGrounded());
    EXPECT_LT(body->velocity().y, -1.0f);
    runtime.StepFrames(120);
    EXPECT_TRUE(body->isGrounded());
    EXPECT_NEAR(feet().y, 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, ACeilingStopsARiseAndReportsAbove) {
    Load([this](engine::Scene&) {
        Floor();
        Box("Ceiling", {0.0f, 2.25f, 0.0f}, {4.0f, 0.5f, 4.0f});
        Spawn({0.0f, 0.0f, 0.0f});
    });
    runtime.StepFrames(2);
    // Moves the controller directly, outside the walker's update, so the feet are checked before
    // gravity pulls them down again. The ceiling's underside is at 2 m and leaves 0.2 m of the 1 m
    // rise.
    CollisionFlags flags = body->Move({0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
    EXPECT_NEAR(feet().y, 2.0f - 1.8f, 0.02f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfABoxThatMovedIntoIt) {
    Load([this](engine::Scene&) {
        Floor();
        Spawn({0.0f, 0.0f, 0.0f});
    });
    runtime.StepFrames(2);
    // A door swung into the capsule from +X, 10 cm deep.
    Box("Door", {0.2f + 0.25f, 1.0f, 0.0f}, {0.5f, 2.0f, 1.0f});
    // The door's near face is at x = 0.45 - 0.25 = 0.2 and the capsule reaches 0.3, so it must
    // give way by 0.1. The walker has no sideways velocity, so the shift comes from the push
    // alone.
    runtime.StepFrames(2);
    EXPECT_NEAR(feet().x, -0.1f, 0.02f);
    EXPECT_NEAR(feet().y, 0.0f, 0.02f);
}

}  // namespace
