#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::ForceMode;
using engine::Rigidbody;

// A 20 m floor whose top is at y = 0, and a room wall 6 m ahead; built as loose boxes or
// as a level builds its building geometry (static).
class Room : public PhysicsScene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        Load([this](engine::Scene&) {
            Box("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, walls).isStatic = GetParam();
            Box("Wall", {0.0f, 1.5f, 6.0f}, {20.0f, 3.0f, 0.2f}, walls).isStatic = GetParam();
        });
    }
    // A piece of meat as the level makes it: a small ball with a body.
    Rigidbody& Meat(glm::vec3 position, float radius = 0.1f) {
        engine::SphereCollider& ball = Ball("Meat", position, radius);
        return ball.gameObject().AddComponent<Rigidbody>();
    }
    void RunSeconds(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 60.0f)); }
};

TEST_P(Room, DroppedBodyFallsOntoTheFloorAndStays) {
    Rigidbody& meat = Meat({0.0f, 3.0f, 0.0f});
    runtime.StepFrames(30);  // half a second of free fall: 1.2 m down
    EXPECT_NEAR(meat.transform().position().y, 3.0f - 0.5f * 9.81f * 0.25f, 0.05f);
    float falling = meat.velocity().y;
    EXPECT_LT(falling, -4.0f);
    meat.SetMass(3.0f);  // changing the body in flight keeps its motion
    meat.SetDrag(0.0f);
    EXPECT_FLOAT_EQ(meat.velocity().y, falling);
    RunSeconds(3.0f);
    EXPECT_NEAR(meat.transform().position().y, 0.1f, 0.01f);  // resting on its radius
    EXPECT_LT(glm::length(meat.velocity()), 0.01f);
}

TEST_P(Room, ThrownMeatFallsHitsTheFloorAndRollsToRest) {
    // Thrown as the player does: 1 m ahead and 1 m up, 150 N along the view for one step.
    Rigidbody& meat = Meat({0.0f, 1.0f + 1.0f, 1.0f});
    meat.AddForce({0.0f, 0.0f, 150.0f});
    runtime.StepFrames(1);
    EXPECT_NEAR(meat.velocity().z, 150.0f / 60.0f, 0.01f);  // 1 kg, one step of force
    float highest = meat.transform().position().y;
    bool touchedFloor = false;
    for (int frame = 0; frame < 60 * 15; ++frame) {
        runtime.StepFrames(1);
        float y = meat.transform().position().y;
        highest = std::max(highest, y);
        touchedFloor = touchedFloor || y < 0.11f;
        // A fast landing sinks a little for a step; falling through would go far lower.
        EXPECT_GT(y, 0.05f) << "sank into the floor at frame " << frame;
        if (HasFailure())
            break;
    }
    EXPECT_TRUE(touchedFloor);
    EXPECT_LE(highest, 2.0f + 1e-3f);  // only gravity and the floor acted on it
    glm::vec3 rest = meat.transform().position();
    EXPECT_GT(rest.z, 2.0f);  // it rolled on from where it landed
    EXPECT_LT(rest.z, 5.9f);  // and never through the wall
    EXPECT_LT(glm::length(meat.velocity()), 0.02f);
    runtime.StepFrames(60);
    EXPECT_LT(glm::distance(meat.transform().position(), rest), 0.01f);
}

TEST_P(Room, ForceModesChangeVelocityByMassAndStep) {
    struct Case {
        ForceMode mode;
        glm::vec3 push;
        float expectedSpeed;  // along x after one step, 2 kg, no gravity
    };
    const float step = 1.0f / 60.0f;
    const Case cases[] = {
        {ForceMode::Force, {120.0f, 0, 0}, 120.0f / 2.0f * step},
        {ForceMode::Acceleration, {120.0f, 0, 0}, 120.0f * step},
        {ForceMode::Impulse, {3.0f, 0, 0}, 1.5f},
        {ForceMode::VelocityChange, {3.0f, 0, 0}, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody& body = Meat({0.0f, 3.0f, 0.0f});
        body.SetMass(2.0f);
        body.SetUseGravity(false);
        body.AddForce(c.push, c.mode);
        runtime.StepFrames(1);
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-3f);
        EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f);
        runtime.StepFrames(1);  // a force acts for one step only
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-3f);
        engine::GameObject::Destroy(&body.gameObject());
        runtime.StepFrames(1);
    }
}

TEST_P(Room, DragSlowsAndKinematicBodiesOnlyMoveWhenMoved) {
    Rigidbody& slowed = Meat({-3.0f, 3.0f, 0.0f});
    slowed.SetUseGravity(false);
    slowed.SetDrag(2.0f);
    slowed.SetVelocity({1.0f, 0.0f, 0.0f});
    Rigidbody& carried = Meat({3.0f, 3.0f, 0.0f});
    carried.SetIsKinematic(true);
    RunSeconds(1.0f);
    EXPECT_NEAR(slowed.velocity().x, std::pow(1.0f / (1.0f + 2.0f / 60.0f), 60.0f), 1e-3f);
    EXPECT_NEAR(carried.transform().position().y, 3.0f, 1e-5f);  // no gravity for it
    carried.MovePosition({3.0f, 2.0f, 0.0f});
    runtime.StepFrames(1);
    EXPECT_NEAR(carried.transform().position().y, 2.0f, 1e-5f);
    auto hit = engine::Physics::Raycast({3.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 2.1f, 1e-3f);
    // Released, it falls.
    carried.SetIsKinematic(false);
    RunSeconds(2.0f);
    EXPECT_NEAR(carried.transform().position().y, 0.1f, 0.01f);
}

TEST_P(Room, ChildColliderRidesOnTheBodyWithoutPushingIt) {
    Rigidbody& meat = Meat({0.0f, 2.0f, 0.0f});
    engine::GameObject& sniff = engine::GameObject::Create("SniffVolume", &meat.gameObject());
    auto& volume = sniff.AddComponent<engine::SphereCollider>();
    volume.SetRadius(0.5f);
    volume.SetIsTrigger(true);
    engine::GameObject& solid = engine::GameObject::Create("Bone", &meat.gameObject());
    solid.AddComponent<engine::SphereCollider>().SetRadius(0.05f);
    RunSeconds(3.0f);
    EXPECT_NEAR(meat.transform().position().y, 0.1f, 0.01f);
    EXPECT_LT(glm::length(meat.velocity()), 0.01f);
    auto seen = engine::Physics::Raycast({2.0f, 0.1f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 10.0f,
                                         engine::Physics::AllLayers,
                                         engine::QueryTriggerInteraction::Collide);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->collider, &volume);
    EXPECT_NEAR(seen->point.x, 0.5f, 1e-2f);
}

TEST_P(Room, RestingBodyFallsWhenItsShelfGoesAwayOrMoves) {
    const std::vector<std::pair<const char*, std::function<void(engine::BoxCollider&)>>> ways = {
        {"shelf deactivated",
         [](engine::BoxCollider& shelf) { shelf.gameObject().SetActive(false); }},
        {"shelf moved aside",
         [](engine::BoxCollider& shelf) {
             shelf.transform().SetPosition({5.0f, 1.0f, 0.0f});
         }},
    };
    for (const auto& [way, remove] : ways) {
        SCOPED_TRACE(way);
        engine::BoxCollider& shelf = Box("Shelf", {0.0f, 1.0f, 0.0f}, {1.0f, 0.1f, 1.0f});
        Rigidbody& meat = Meat({0.0f, 1.5f, 0.0f});
        RunSeconds(4.0f);  // long enough for Bullet to put it to sleep
        EXPECT_NEAR(meat.transform().position().y, 1.15f, 0.01f);
        EXPECT_TRUE(meat.IsSleeping());
        remove(shelf);
        RunSeconds(2.0f);
        EXPECT_NEAR(meat.transform().position().y, 0.1f, 0.01f);
        engine::GameObject::Destroy(&meat.gameObject());
        engine::GameObject::Destroy(&shelf.gameObject());
        runtime.StepFrames(1);
    }
}

TEST_P(Room, BodyWithoutAColliderWaitsForOne) {
    engine::GameObject& object = engine::GameObject::Create("Loose");
    object.transform().SetPosition({0.0f, 2.0f, 0.0f});
    Rigidbody& body = object.AddComponent<Rigidbody>();
    EXPECT_FALSE(body.hasCollider());
    runtime.StepFrames(10);
    EXPECT_EQ(object.transform().position().y, 2.0f);
    object.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    EXPECT_TRUE(body.hasCollider());
    RunSeconds(2.0f);
    EXPECT_NEAR(object.transform().position().y, 0.2f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Floors, Room, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "BuildingGeometry" : "LooseBoxes";
                         });

}  // namespace
