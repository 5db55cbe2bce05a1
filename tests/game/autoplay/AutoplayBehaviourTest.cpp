// The autoplay player in the shipped Mansion, each case set up so one behaviour decides it: a
// bag only found by opening furniture, a monster walking at the player down the corridor.
#include <gtest/gtest.h>

#include <limits>

#include "AutoplayWorld.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/core/Messenger.h"
#include "game/enemies/EnemyParent.h"
#include "game/house/furniture/Cupboard.h"

namespace {

using Activity = game::AutoplayPlayer::Activity;

constexpr int kFramesPerSecond = 60;

// A Mansion round opened headless, with the autoplay player on its player.
class AutoplayBehaviourTest : public ::testing::Test {
protected:
    void Open(game::Difficulty difficulty, game::Enemy enemy) {
        world.Choose(game::Level::Mansion, difficulty, enemy);
        world.OpenRound();
        for (int frame = 0; frame < 10 * kFramesPerSecond && !player; ++frame) {
            world.runtime.StepFixed();
            player = engine::GameObject::FindWithTag("Player");
        }
        ASSERT_NE(player, nullptr) << "the Mansion never showed its player";
        world.runtime.StepFrames(5);  // every component of the level has started
    }
    void Play() { autoplay = &player->AddComponent<game::AutoplayPlayer>(); }
    // Steps until `done` holds or `seconds` of game time pass; true when it held.
    template <typename Done>
    bool StepUntil(float seconds, Done done) {
        for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
            world.runtime.StepFixed();
            if (done())
                return true;
        }
        return false;
    }

    AutoplayWorld world{"behaviour", 3};
    engine::GameObject* player = nullptr;
    game::AutoplayPlayer* autoplay = nullptr;
};

// The one bag of the round is shut in the ground-floor cupboard nearest the start: nothing
// shows it until the cupboard is opened.
TEST_F(AutoplayBehaviourTest, ABagShutInACupboardIsFoundByOpeningItAndTaken) {
    Open(game::Difficulty::Casual, game::Enemy::Sandbox);
    const glm::vec3 start = player->transform().position();
    game::Cupboard* cupboard = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (game::Cupboard* candidate : engine::FindObjectsOfType<game::Cupboard>()) {
        const glm::vec3 at = candidate->transform().position();
        const float distance = glm::distance(at, start);
        if (std::abs(at.y - start.y) < 1.0f && distance < nearest) {
            nearest = distance;
            cupboard = candidate;
        }
    }
    ASSERT_NE(cupboard, nullptr) << "no cupboard on the Mansion's ground floor";
    engine::GameObject* bag = nullptr;
    for (engine::GameObject* candidate : engine::GameObject::FindGameObjectsWithTag("MoneyBag")) {
        if (!bag)
            bag = candidate;
        else
            candidate->SetActive(false);
    }
    ASSERT_NE(bag, nullptr);
    engine::GameObject& body = *cupboard->gameObject().parent();
    bag->transform().SetPosition(body.transform().position() + glm::vec3(0.0f, 0.05f, 0.0f));
    cupboard->collectible = bag;
    world.runtime.StepFrames(2);

    Play();
    const bool taken = StepUntil(600.0f, [&] { return !bag->activeInHierarchy(); });
    world.runtime.StepFrames(kFramesPerSecond);  // the HUD counts it

    EXPECT_TRUE(taken) << "the bag in the cupboard was never taken";
    EXPECT_TRUE(cupboard->isOpen) << "the bag went without the cupboard being opened";
    EXPECT_EQ(autoplay->stats->bagsCollected, 1);
}

// Woken and put eight metres down the ground-floor corridor from the player, in plain view:
// the player must get out of its sight and live.
TEST_F(AutoplayBehaviourTest, SeenByTheMonsterDownTheCorridorItGetsOutOfSightAlive) {
    Open(game::Difficulty::Normal, game::Enemy::Krasue);
    auto* monster = engine::FindObjectOfType<game::EnemyParent>();
    ASSERT_NE(monster, nullptr);
    player->transform().SetPosition({8.5f, 0.0f, 12.0f});
    game::Messenger::post(game::Messages::MONSTER_ACTIVATED);
    world.runtime.StepFrames(2);
    ASSERT_TRUE(monster->agent->Warp({16.5f, 0.0f, 12.0f}));
    world.runtime.StepFrames(3);
    ASSERT_TRUE(monster->RaycastPlayer()) << "the set-up should start in the monster's sight";

    Play();
    bool fled = false;
    StepUntil(3.0f, [&] { return fled = autoplay->activity() == Activity::Fleeing; });
    EXPECT_TRUE(fled) << "it never ran from the monster it faced";
    // The monster sees all round; only walls, doors and furniture hide the player from it.
    const bool outOfSight = StepUntil(20.0f, [&] { return !monster->RaycastPlayer(); });
    EXPECT_TRUE(outOfSight) << "still in the monster's sight after 20 s";
    StepUntil(10.0f, [] { return false; });
    EXPECT_EQ(autoplay->stats->deaths, 0);
    EXPECT_FALSE(monster->isPlayerDead);
}

}  // namespace
