#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/autoplay/AutoplaySight.h"
#include "tests/game/autoplay/SightTestRoom.h"

namespace {

// A camera at head height looking down +Z at a bag 5 m ahead, and a wall that can stand
// between them.
class AutoplaySightTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.scenes().Register(
            {"Room", [this](engine::Scene&) {
                 camera = &SightTestCamera();
                 bag = &SightTestBox("Bag", "Interactable", {0.0f, 1.6f, 5.0f}, glm::vec3(0.4f));
                 wall = &SightTestBox("Wall", "Walls", {0.0f, 1.5f, 2.5f}, {4.0f, 3.0f, 0.2f});
                 wall->SetActive(false);
             }});
        runtime.scenes().LoadSceneNow("Room");
        runtime.StepFrames(1);
    }
    std::optional<game::AutoplaySight::Sighting> LookAtBag() {
        runtime.StepFrames(1);
        return sight.Look(*camera, bag->transform().position(), bag);
    }

    engine::Runtime runtime;
    game::AutoplaySight sight;  // made before the room's layers exist, as in a level
    engine::Camera* camera = nullptr;
    engine::GameObject* bag = nullptr;
    engine::GameObject* wall = nullptr;
};

TEST_F(AutoplaySightTest, ABagInPlainViewShowsWhereItIsOnScreen) {
    const auto seen = LookAtBag();
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->distance, 5.0f, 1e-3f);
    EXPECT_NEAR(seen->screenPoint.x, camera->pixelWidth() * 0.5f, 1.0f);
    EXPECT_NEAR(seen->screenPoint.y, camera->pixelHeight() * 0.5f, 1.0f);
}

TEST_F(AutoplaySightTest, AWallBetweenHidesItAndAWallBehindDoesNot) {
    wall->SetActive(true);
    EXPECT_FALSE(LookAtBag());
    wall->transform().SetPosition({0.0f, 1.5f, 7.0f});
    EXPECT_TRUE(LookAtBag());
}

TEST_F(AutoplaySightTest, ThingsOffScreenOrTooFarAreNotSeen) {
    // behind the camera, beside it past the edge of the view, and farther than the eyes reach
    for (const glm::vec3 at : {glm::vec3(0.0f, 1.6f, -5.0f), glm::vec3(12.0f, 1.6f, 2.0f),
                               glm::vec3(0.0f, 1.6f, sight.sightRange + 3.0f)}) {
        bag->transform().SetPosition(at);
        EXPECT_FALSE(LookAtBag()) << at.x << " " << at.z;
    }
}

TEST_F(AutoplaySightTest, OnlyTheTargetsOwnCollidersAreLookedThrough) {
    // Aimed at the far side of the bag: the bag's own box is in the way, and is the bag.
    const glm::vec3 farSide = bag->transform().position() + glm::vec3(0.0f, 0.0f, 0.15f);
    EXPECT_TRUE(sight.Look(*camera, farSide, bag));
    // Anything else's box in the way hides the point, like a closed cupboard door.
    EXPECT_FALSE(sight.Look(*camera, farSide + glm::vec3(0.0f, 0.0f, 0.5f), nullptr));
}

}  // namespace
