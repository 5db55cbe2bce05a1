// Charlie, the dog and Double rounds in the shipped levels, opened the way `nokthar --level`
// opens them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/death/ReviveManager.h"
#include "game/enemies/CharlieManager.h"
#include "game/enemies/CharliePortal.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/KrasueManager.h"
#include "game/house/FloorManager.h"
#include "game/round/ScreenFader.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/ShippedRound.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::CharlieManager;
using game::Difficulty;
using game::Enemy;
using game::GameState;
using game::Level;
using game::Messages;
using game::Messenger;

// Each test calls Open first, which starts a shipped round, hooks the recorder and finds the
// monsters and the player. The test then steers the round by posting messages and warping agents,
// steps it frame by frame, and reads the outcome from deaths, chase and the monsters' own state.
class ShippedMonsters : public testsupport::ShippedRound {
protected:
    ShippedMonsters() : ShippedRound("monsters") {}

    // A revive video is always there, so a death waits at the offer.
    void Open(Level level, Enemy enemy, Difficulty difficulty = Difficulty::Normal) {
        StartRound(level, enemy, difficulty);
        // Both listeners are in place before the sixty frames below, so a chase or death in that
        // opening stretch is recorded too.
        recorder.Keep(Messages::CHASE, chase);
        recorder.On<>(Messages::DEATH, [this] {
            ++deaths;
            // Taken inside the handler, so Elapsed counts from the kill itself and not from the
            // frame where a test notices it.
            lastDeathTime = engine::Time::time();
        });
        runtime.StepFrames(60);
        // A lookup can come back empty, so the tests assert on charlie and krasue before using
        // them.
        charlie = engine::FindObjectOfType<CharlieManager>();
        krasue = engine::FindObjectOfType<game::KrasueManager>();
        player = engine::GameObject::FindWithTag("Player");
    }

    // The revive as the player takes it: the offer opens after the kill and the video is seen.
    void ReviveThroughTheOffer() {
        // A failed ASSERT here leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The last fixed step lets the round act on the
        // finished video before the caller looks at it.
        auto& offer = game::ReviveManager::Instance();
        ASSERT_TRUE(StepUntil([&] { return offer.IsReviveMenuOpened(); }, 6.0f));
        offer.ShowAd();
        ads->Finish(true);
        runtime.StepFixed();
    }
    // Game seconds since the latest death, subtracted as doubles and narrowed afterwards. It means
    // something only once a death has been recorded.
    float Elapsed() const { return static_cast<float>(engine::Time::time() - lastDeathTime); }
    // The monster a step from the player, where it sees and reaches them at its next tick.
    void BringNextToThePlayer(game::EnemyParent& monster) {
        // The cloak comes off first, because a test may have hidden the player with it. The 0.6 m
        // offset is well under Charlie's reach of about 1.41 m.
        Messenger::post(Messages::CLOAK_EFFECT, false);
        monster.agent->Warp(player->transform().position() + glm::vec3(0.6f, 0.0f, 0.0f));
    }

    testsupport::MessageRecorder recorder;
    // The value of each CHASE message in order of arrival; empty means none was posted since Open.
    std::vector<bool> chase;
    int deaths = 0;
    double lastDeathTime = -1.0;
    // Found in the scene and not owned here; null until Open has run.
    CharlieManager* charlie = nullptr;
    game::KrasueManager* krasue = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(ShippedMonsters, CharlieInTheHospitalFadesThroughItsPortalsBlindOnTheWay) {
    Open(Level::Hospital, Enemy::Charlie);
    ASSERT_NE(charlie, nullptr);
    EXPECT_EQ(game::EnemyManager::Instance().CurrentEnemy(), charlie);
    // He needs one portal to enter and another to leave by.
    EXPECT_GE(charlie->portals.size(), 2u);
    for (const auto& portal : charlie->portals)
        EXPECT_TRUE(charlie->chPortals.at(portal.Get())->entryPoint) << portal->name();
    EXPECT_FLOAT_EQ(charlie->Opacity(), charlie->baseTransparency);
    // The cloak keeps the player unseen, so the patrol is not broken off by a chase during the
    // long wait for a portal.
    Messenger::post(Messages::CLOAK_EFFECT, true);
    Messenger::post(Messages::MONSTER_ACTIVATED);
    ASSERT_TRUE(StepUntil([&] { return charlie->IsTravelling(); }, 240.0f))
        << "he reaches a portal";
    // Halfway into the first portal the player stands before him in plain sight.
    StepSeconds(1.5f);
    // From here only the travel itself can keep him from noticing the player, which is what the
    // empty chase list proves below.
    Messenger::post(Messages::CLOAK_EFFECT, false);
    const glm::vec3 at = charlie->transform().position();
    player->transform().SetPosition(at + charlie->transform().forward() * -1.5f);
    std::vector<float> opacity;
    // A sample follows each step, so the last one belongs to the frame on which the travel ended.
    // The limit of 400 stops the loop if it never ends.
    while (charlie->IsTravelling() && opacity.size() < 400) {
        runtime.StepFixed();
        opacity.push_back(charlie->Opacity());
    }
    EXPECT_TRUE(chase.empty()) << "no sight test while he travels";
    EXPECT_EQ(deaths, 0);
    const auto lowest = std::min_element(opacity.begin(), opacity.end());
    EXPECT_LT(*lowest, 0.02f) << "gone inside the portal";
    // At the first sample he is still partly visible, so the series holds the end of the fade out
    // as well as the whole fade in.
    EXPECT_GT(opacity.front(), 0.2f);
    EXPECT_NEAR(opacity.back(), charlie->baseTransparency, 0.02f) << "back out of the other";
    // With the 1.5 s stepped before sampling, the whole passage takes about 6 s.
    EXPECT_NEAR(static_cast<float>(opacity.size()) / kFramesPerSecond, 4.5f, 0.1f);
}

struct CharlieReachCase {
    const char* name;
    float heartDistance;  ///< eye to heart [m]
    bool attacks;
};

class CharlieReach : public ShippedMonsters,
                     public ::testing::WithParamInterface<CharlieReachCase> {};

// Standing still where he sees the player, Charlie kills from about 1.41 m, nearer than the dog.
TEST_P(CharlieReach, CharlieAttacksFromAboutOnePointFourMetres) {
    Open(Level::Hospital, Enemy::Charlie, Difficulty::Casual);
    ASSERT_NE(charlie, nullptr);
    Messenger::post(Messages::MONSTER_ACTIVATED);
    runtime.StepFixed();
    // With no speed he stays where he is warped but can still attack. Otherwise he would walk into
    // reach and the 1.6 m case would kill too.
    charlie->patrolSpeed = charlie->chaseSpeed = charlie->agent->speed = 0.0f;
    const glm::vec3 feet = player->transform().position();
    // Standing him on the player's spot first gives the real heights of eye and heart, and how far
    // the eye sits from his own position.
    charlie->agent->Warp(feet);
    runtime.StepFixed();
    const glm::vec3 eye = charlie->raycastOrigin->transform().position();
    const glm::vec3 heart = charlie->playerHeart->transform().position();
    const float rise = heart.y - eye.y;
    const float distance = GetParam().heartDistance;
    // Pythagoras turns the wanted eye to heart distance into a horizontal one: at 1.3 m, a rise of
    // 0.5 m would give 1.2 m. The max keeps the root valid if the rise alone exceeds the distance.
    const float along = std::sqrt(std::max(0.0f, distance * distance - rise * rise));
    // The last term cancels the eye's horizontal offset from his position, so that the eye and not
    // his feet ends up that far away.
    charlie->agent->Warp(feet - glm::vec3(along, 0.0f, 0.0f) + (feet - eye) * glm::vec3(1, 0, 1));
    runtime.StepFixed();
    const auto heartToEye = [&] {
        return glm::distance(charlie->playerHeart->transform().position(),
                             charlie->raycastOrigin->transform().position());
    };
    // The tolerance keeps each case on its side of 1.41 m: 1.3 can reach 1.4 at most, and 1.6 can
    // drop to 1.5.
    ASSERT_NEAR(heartToEye(), distance, 0.1f);
    StepSeconds(0.5f);
    EXPECT_EQ(deaths, GetParam().attacks ? 1 : 0) << "heart to eye " << heartToEye();
}

// The two distances bracket the reach. The name becomes the test's suffix, so it must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Hospital, CharlieReach,
                         ::testing::Values(CharlieReachCase{"JustInside", 1.3f, true},
                                           CharlieReachCase{"JustOutside", 1.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShippedMonsters, CharliesKillShoutsAtPointThreeFadesAtTwoPointThreeEndsAtFourPointThree) {
    Open(Level::Hospital, Enemy::Charlie);
    ASSERT_NE(charlie, nullptr);
    Messenger::post(Messages::MONSTER_ACTIVATED);
    runtime.StepFixed();
    BringNextToThePlayer(*charlie);
    ASSERT_TRUE(StepUntil([&] { return deaths == 1; }, 1.0f));
    EXPECT_TRUE(charlie->isPlayerDead);
    // StepUntil stops on the first frame that meets the condition, so Elapsed right after it gives
    // the moment of the event.
    ASSERT_TRUE(StepUntil(
        [&] { return testsupport::RecordedSounds::Plays("Enemy", "charlieShout") == 1; }, 1.0f));
    EXPECT_NEAR(Elapsed(), 0.3f, 0.05f);
    auto& fader = game::ScreenFader::Instance();
    ASSERT_TRUE(StepUntil([&] { return !fader.fadeIn; }, 3.0f));
    EXPECT_NEAR(Elapsed(), 2.3f, 0.05f);
    // The kill lasts 2 s beyond the start of the fade, and he must be done with it before the
    // revive is tried.
    ASSERT_TRUE(StepUntil([&] { return !charlie->IsKilling(); }, 3.0f));
    EXPECT_NEAR(Elapsed(), 4.3f, 0.05f);

    // He comes back at the farthest portal off the player's floor, fully there, and hunts.
    ASSERT_NO_FATAL_FAILURE(ReviveThroughTheOffer());
    auto& floors = game::FloorManager::Instance();
    const glm::vec3 feet = player->transform().position();
    // The expected portal is worked out here independently: those on the player's floor are
    // skipped, and the rest are compared by horizontal distance from their entry to the player's
    // feet.
    float farthest = 0.0f;
    for (const auto& portal : charlie->portals) {
        const glm::vec3 entry = charlie->chPortals.at(portal.Get())->EntryPosition();
        if (floors.GetFloor(portal->transform().position()) != floors.GetPlayerFloor())
            farthest = std::max(
                farthest, glm::distance(glm::vec2(entry.x, entry.z), glm::vec2(feet.x, feet.z)));
    }
    const glm::vec3 back = charlie->transform().position();
    EXPECT_NE(floors.GetFloor(back), floors.GetPlayerFloor());
    EXPECT_NEAR(glm::distance(glm::vec2(back.x, back.z), glm::vec2(feet.x, feet.z)), farthest,
                0.3f);
    EXPECT_EQ(charlie->CurrentState(), CharlieManager::State::Patrolling);
    EXPECT_FLOAT_EQ(charlie->Opacity(), charlie->baseTransparency);
    // Cloaked again, so the movement measured is his patrol and not a chase ending in another
    // kill.
    Messenger::post(Messages::CLOAK_EFFECT, true);
    StepSeconds(3.0f);
    EXPECT_GT(glm::distance(charlie->transform().position(), back), 0.3f);
}

// Double: the Krasue kills while Charlie is halfway into a portal. Charlie stops where he is;
// after the revive both hunt again and Charlie is fully there.
TEST_F(ShippedMonsters, InDoubleOneKillFreezesTheOtherAndTheReviveBringsBothBack) {
    Open(Level::Hospital, Enemy::Double);
    ASSERT_NE(charlie, nullptr);
    ASSERT_NE(krasue, nullptr);
    EXPECT_TRUE(charlie->gameObject().activeInHierarchy());
    EXPECT_TRUE(krasue->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(charlie->patrolSpeed, krasue->patrolSpeed) << "both take the Double row";
    // Neither monster may find the player before Charlie has reached a portal.
    Messenger::post(Messages::CLOAK_EFFECT, true);
    Messenger::post(Messages::MONSTER_ACTIVATED);
    ASSERT_TRUE(StepUntil([&] { return charlie->IsTravelling(); }, 240.0f));
    StepSeconds(1.5f);
    BringNextToThePlayer(*krasue);
    ASSERT_TRUE(StepUntil([&] { return deaths == 1; }, 1.0f));
    EXPECT_TRUE(krasue->haveIKilledThePlayer);
    EXPECT_FALSE(charlie->haveIKilledThePlayer);
    // Read after the kill and compared 2 s later. Unfrozen, he would still be travelling then,
    // since about 4.5 s of the passage remained, and both values would have changed.
    const float frozenOpacity = charlie->Opacity();
    const glm::vec3 frozenAt = charlie->transform().position();
    StepSeconds(2.0f);
    EXPECT_EQ(charlie->transform().position(), frozenAt) << "the kill froze him mid-fade";
    EXPECT_FLOAT_EQ(charlie->Opacity(), frozenOpacity);
    // Shows that he was caught partly faded; a fully visible Charlie would pass the two checks
    // above without proving anything about the fade.
    EXPECT_LT(frozenOpacity, charlie->baseTransparency * 0.8f);
    ASSERT_NO_FATAL_FAILURE(ReviveThroughTheOffer());
    EXPECT_FLOAT_EQ(charlie->Opacity(), charlie->baseTransparency) << "visible again at once";
    EXPECT_FALSE(charlie->IsTravelling());
    // The revive has to end the interrupted passage as well as restore his opacity: without an
    // enabled agent he could not walk on below.
    EXPECT_TRUE(charlie->agent->enabled());
    const glm::vec3 charlieBack = charlie->transform().position();
    const glm::vec3 krasueBack = krasue->transform().position();
    Messenger::post(Messages::CLOAK_EFFECT, true);
    StepSeconds(4.0f);
    EXPECT_GT(glm::distance(charlie->transform().position(), charlieBack), 0.3f);
    EXPECT_GT(glm::distance(krasue->transform().position(), krasueBack), 0.3f);
    EXPECT_GE(charlie->Opacity(), 0.0f);
}

}  // namespace
