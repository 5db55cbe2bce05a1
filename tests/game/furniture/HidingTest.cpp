#include <gtest/gtest.h>

#include "FurnitureRoom.h"
#include "engine/character/CharacterController.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/KrasueManager.h"

namespace {

using furniture_test::FurnitureRoom;

// The room with the monsters on as a round has them; the Krasue stays asleep, so it stands
// where it is put and only its sight test runs.
class HidingTest : public FurnitureRoom {
protected:
    void LoadWithMonsters() {
        Load([](engine::Scene& scene) { game::BuildEnemies(scene); });
        krasue = engine::FindObjectOfType<game::KrasueManager>();
        ASSERT_NE(krasue, nullptr);
        ASSERT_TRUE(krasue->playerHeart);
        // The player's body as the round gives it: it brushes past what is only there to be
        // tapped, so doors never stop it, open or shut.
        body = &player->AddComponent<engine::CharacterController>();
        body->collisionMask =
            ~engine::LayerMask::GetMask({"Interactable", "Enemy", "Ignore Raycast", "LocalPlayer"});
    }

    // Walks the player at walking pace towards `goal` on the floor for at most `seconds`.
    void WalkTo(const glm::vec3& goal, float seconds) {
        constexpr float kWalkSpeed = 2.6f;  ///< [m/s]
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            glm::vec3 away = goal - player->transform().position();
            away.y = 0.0f;
            const float step = kWalkSpeed / 60.0f;
            if (glm::length(away) < step)
                break;
            body->Move(glm::normalize(away) * step + glm::vec3(0.0f, -0.01f, 0.0f));
            runtime.StepFrames(1);
        }
    }

    float FlatDistance(const glm::vec3& a, const glm::vec3& b) const {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    game::KrasueManager* krasue = nullptr;
    engine::CharacterController* body = nullptr;
};

TEST_F(HidingTest, PlayerShutInACupboardIsNotSeenUntilTheDoorOpensAgain) {
    LoadWithMonsters();
    engine::GameObject& cupboard = *Named("Cupboard");
    engine::GameObject& door = Part("Cupboard", "door");
    const glm::vec3 inside = cupboard.transform().TransformPoint({0.0f, 0.0f, 0.01f});
    const glm::vec3 inFront = cupboard.transform().TransformPoint({0.0f, 0.0f, 1.4f});

    // The Krasue stands 2.5 m before the cupboard.
    krasue->agent->Warp(cupboard.transform().TransformPoint({0.0f, 0.0f, 2.5f}));
    runtime.StepFrames(1);

    TapOn(door);
    Seconds(0.6f);
    ASSERT_TRUE(door.GetComponent<engine::Collider>()->isTrigger());
    player->transform().SetPosition(inFront);
    WalkTo(inside, 2.0f);
    ASSERT_LT(FlatDistance(player->transform().position(), inside), 0.1f) << "walked in";
    EXPECT_TRUE(krasue->RaycastPlayer()) << "seen through the open door";

    TapFromHere(door);
    Seconds(0.6f);
    EXPECT_FALSE(krasue->RaycastPlayer()) << "the shut door stands between";
    ASSERT_TRUE(krasue->hit.has_value());
    EXPECT_EQ(&krasue->hit->collider->gameObject(), &door);

    TapFromHere(door);
    Seconds(0.6f);
    EXPECT_TRUE(krasue->RaycastPlayer()) << "seen once the door opens again";
}

// While the door swings it has no collider at all, so it hides nobody until it is shut.
TEST_F(HidingTest, SwingingDoorHidesNobodyUntilItIsShut) {
    LoadWithMonsters();
    engine::GameObject& cupboard = *Named("Cupboard");
    engine::GameObject& door = Part("Cupboard", "door");
    krasue->agent->Warp(cupboard.transform().TransformPoint({0.0f, 0.0f, 2.5f}));
    TapOn(door);
    Seconds(0.6f);
    player->transform().SetPosition(cupboard.transform().TransformPoint({0.0f, 0.0f, 1.4f}));
    WalkTo(cupboard.transform().TransformPoint({0.0f, 0.0f, 0.01f}), 2.0f);

    TapFromHere(door);
    Seconds(0.2f);
    EXPECT_TRUE(krasue->RaycastPlayer());
    Seconds(0.4f);
    EXPECT_FALSE(krasue->RaycastPlayer());
}

}  // namespace
