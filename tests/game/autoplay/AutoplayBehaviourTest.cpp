// The autoplay player in the shipped Mansion, each case set up so one behaviour decides it: a
// bag only found by opening furniture, a monster walking at the player down the corridor, a
// monster met beside a cupboard the player has seen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AutoplayWorld.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/autoplay/AutoplayLookout.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/core/Messenger.h"
#include "game/enemies/EnemyParent.h"
#include "game/house/furniture/Cupboard.h"
#include "game/house/furniture/OpeningFurniture.h"

namespace {

using Activity = game::AutoplayPlayer::Activity;

constexpr int kFramesPerSecond = 60;

// A Mansion round opened headless, with the autoplay player on its player.
class AutoplayBehaviourTest : public ::testing::Test {
protected:
    void Open(game::Difficulty difficulty, game::Enemy enemy) {
        world.Choose(game::Level::Mansion, difficulty, enemy);
        player = world.OpenRoundAndWaitForPlayer();
        ASSERT_NE(player, nullptr) << "the Mansion never showed its player";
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
    game::Cupboard* NearestGroundFloorCupboard() const {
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
        return cupboard;
    }
    void FaceTowards(const glm::vec3& direction) {
        player->GetComponent<engine::FirstPersonController>()->SetYaw(
            glm::degrees(std::atan2(direction.x, direction.z)));
    }

    AutoplayWorld world{"behaviour", 3};
    engine::GameObject* player = nullptr;
    game::AutoplayPlayer* autoplay = nullptr;
};

// The one bag of the round is shut in the ground-floor cupboard nearest the start: nothing
// shows it until the cupboard is opened.
TEST_F(AutoplayBehaviourTest, ABagShutInACupboardIsFoundByOpeningItAndTaken) {
    Open(game::Difficulty::Casual, game::Enemy::Sandbox);
    game::Cupboard* cupboard = NearestGroundFloorCupboard();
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
    // The bag may be one the level shuts in another piece: only this cupboard holds it now.
    for (game::OpeningFurniture* other : engine::FindObjectsOfType<game::OpeningFurniture>()) {
        if (other->collectible.Get() == bag)
            other->collectible = nullptr;
    }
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

// The player has opened a ground-floor cupboard (searched it) and stands before it; the monster
// is woken in plain view five or six metres off, farther from the cupboard than the player. The
// player must get in, tap the door shut from inside, and stay unseen while the monster comes to
// look.
TEST_F(AutoplayBehaviourTest, SeenByTheMonsterBesideACupboardItHidesInsideWithTheDoorShut) {
    Open(game::Difficulty::Normal, game::Enemy::Krasue);
    auto* monster = engine::FindObjectOfType<game::EnemyParent>();
    ASSERT_NE(monster, nullptr);
    game::Cupboard* cupboard = NearestGroundFloorCupboard();
    ASSERT_NE(cupboard, nullptr) << "no cupboard on the Mansion's ground floor";
    engine::GameObject& body = *cupboard->gameObject().parent();
    glm::vec3 outward = body.transform().forward();
    outward.y = 0.0f;
    outward = glm::normalize(outward);
    const glm::vec3 front = game::AutoplayLookout::FrontOf(cupboard->gameObject());
    const engine::NavMeshHit stand =
        engine::NavMesh::SamplePosition(glm::vec3(front.x, 0.0f, front.z) + outward * 1.5f, 1.0f);
    ASSERT_TRUE(stand.hit);
    player->transform().SetPosition(stand.position);
    FaceTowards(-outward);

    cupboard->Clicked();
    world.runtime.StepFrames(kFramesPerSecond);
    ASSERT_TRUE(cupboard->isOpen);

    Play();
    autoplay->tuning.hideInCupboards = true;
    const auto remembered = [&] {
        for (const auto& piece : autoplay->memory().furniture) {
            if (piece.object.Get() == &cupboard->gameObject())
                return piece.seen;
        }
        return false;
    };
    ASSERT_TRUE(StepUntil(1.0f, remembered)) << "the player never made out the cupboard";

    // Somewhere in the player's view and the monster's sight, facing it.
    game::Messenger::post(game::Messages::MONSTER_ACTIVATED);
    world.runtime.StepFrames(2);
    bool inSight = false;
    for (const float distance : {6.0f, 5.0f}) {
        for (int step = 0; step < 36 && !inSight; ++step) {
            const float yaw = glm::radians(10.0f * static_cast<float>(step));
            const glm::vec3 way(std::sin(yaw), 0.0f, std::cos(yaw));
            const glm::vec3 spot = stand.position + way * distance;
            const engine::NavMeshHit ground = engine::NavMesh::SamplePosition(spot, 0.5f);
            if (!ground.hit || std::abs(ground.position.y - stand.position.y) > 0.5f ||
                !monster->agent->Warp(ground.position))
                continue;
            player->transform().SetPosition(stand.position);
            FaceTowards(way);
            world.runtime.StepFrames(2);
            inSight = monster->RaycastPlayer();
        }
        if (inSight)
            break;
    }
    std::printf("monster at %.1f from stand\n",
                glm::distance(monster->transform().position(), stand.position));
    ASSERT_TRUE(inSight) << "no spot near the cupboard in the monster's sight";

    const bool hides =
        StepUntil(3.0f, [&] { return autoplay->activity() == Activity::HidingInCupboard; });
    ASSERT_TRUE(hides) << "it never made for the cupboard; it was "
                       << game::AutoplayPlayer::ToString(autoplay->activity());
    const bool shutIn = StepUntil(8.0f, [&] {
        return autoplay->cupboardStep() == game::AutoplayPlayer::CupboardStep::Staying;
    });
    ASSERT_TRUE(shutIn) << "never shut in; still at step "
                        << static_cast<int>(autoplay->cupboardStep());
    EXPECT_FALSE(cupboard->isOpen) << "hiding with the door open";
    const glm::vec3 inBody = body.transform().InverseTransformPoint(player->transform().position());
    EXPECT_LT(std::abs(inBody.x), 0.5f - 0.04f - 0.25f) << "not between the side boards";
    EXPECT_GT(inBody.z, -0.4f + 0.04f + 0.25f) << "through the back board";
    EXPECT_LT(inBody.z, 0.4f - 0.25f) << "the body sticks out of the door";

    // It comes to where the player vanished and finds a shut door.
    float closest = std::numeric_limits<float>::max();
    bool seenInside = false;
    StepUntil(10.0f, [&] {
        if (autoplay->cupboardStep() != game::AutoplayPlayer::CupboardStep::Staying)
            return true;
        seenInside = seenInside || monster->RaycastPlayer();
        closest = std::min(closest, glm::distance(monster->transform().position(),
                                                  player->transform().position()));
        return false;
    });
    EXPECT_FALSE(seenInside) << "the monster saw the player through the shut cupboard";
    EXPECT_LT(closest, 4.0f) << "the monster never came to look, so the hiding was not tried";
    EXPECT_EQ(autoplay->stats->deaths, 0);
    EXPECT_FALSE(monster->isPlayerDead);
}

}  // namespace
