// The autoplay player and the monster's eyes in the shipped Mansion: an eye lying in view is
// taken, and once the monster has gone unseen long enough it is spent, although the Mansion keeps
// the eye button hidden after the first eye until the HUD comes back from a pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "AutoplayWorld.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "game/abilities/Eye.h"
#include "game/abilities/Vision.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/death/PauseManager.h"

namespace {

constexpr int kFramesPerSecond = 60;

class AutoplayEyeTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Choose(game::Level::Mansion, game::Difficulty::Casual, game::Enemy::Krasue);
        player = world.OpenRoundAndWaitForPlayer();
        ASSERT_NE(player, nullptr) << "the Mansion never showed its player";
    }
    // Keeps one eye of the round, moved onto the floor the player stands on a few metres off:
    // ahead, or to a side when the stairs are ahead; nearer, the floor is below the view.
    engine::GameObject* OneEyeAhead() {
        engine::GameObject* kept = nullptr;
        for (game::Eye* eye : engine::FindObjectsOfType<game::Eye>()) {
            if (!kept)
                kept = &eye->gameObject();
            else
                eye->gameObject().SetActive(false);
        }
        if (!kept)
            return nullptr;
        const glm::vec3 feet = player->transform().position();
        for (const float turn : {0.0f, 90.0f, -90.0f, 180.0f}) {
            const glm::vec3 way = glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f)) *
                                  player->transform().forward();
            for (const float distance : {4.5f, 4.0f, 5.0f}) {
                const engine::NavMeshHit floor =
                    engine::NavMesh::SamplePosition(feet + way * distance, 0.3f);
                if (floor.hit && std::abs(floor.position.y - feet.y) < 0.1f) {
                    kept->transform().SetPosition(floor.position);
                    return kept;
                }
            }
        }
        return nullptr;
    }

    AutoplayWorld world{"eyes", 5};
    engine::GameObject* player = nullptr;
};

TEST_F(AutoplayEyeTest, AnEyeInViewIsTakenAndSpentOnceTheMonsterIsLost) {
    // No bag to go for first: the eye is what it finds.
    for (engine::GameObject* bag : engine::GameObject::FindGameObjectsWithTag("MoneyBag"))
        bag->SetActive(false);
    engine::GameObject* eye = OneEyeAhead();
    ASSERT_NE(eye, nullptr) << "no eye to put before the player";
    auto* vision = engine::FindObjectOfType<game::Vision>();
    ASSERT_NE(vision, nullptr);
    engine::Camera* ownView = player->FindChild("MainCamera")->GetComponent<engine::Camera>();

    auto& autoplay = player->AddComponent<game::AutoplayPlayer>();
    autoplay.tuning.bagsThatWakeTheMonster = 0;  // it reckons the monster is out from the start
    autoplay.tuning.eyeAfterLost = 20.0f;        // a walk to the eye: the sprint is kept for flight

    bool taken = false;
    bool looked = false;
    bool ownViewOffWhileLooking = true;
    bool pausedMenuLeftOpen = false;
    float takenAt = 0.0f;
    for (int frame = 0; frame < 60 * kFramesPerSecond && autoplay.stats->eyesUsed == 0; ++frame) {
        world.runtime.StepFixed();
        if (!taken && !eye->activeInHierarchy()) {
            taken = true;
            takenAt = autoplay.roundTime();
        }
        if (vision->isVisionActive) {
            looked = true;
            ownViewOffWhileLooking = ownViewOffWhileLooking && !ownView->isActiveAndEnabled();
        }
    }
    // The pause made to bring the eye button back is over: the round runs on.
    const auto* pause = engine::FindObjectOfType<game::PauseManager>();
    ASSERT_NE(pause, nullptr);
    pausedMenuLeftOpen = pause->IsPauseMenuOpen() || pause->IsPaused();

    EXPECT_TRUE(taken) << "the eye lying in view was never taken";
    EXPECT_LT(takenAt, autoplay.tuning.eyeAfterLost)
        << "the eye was taken only after the look was due";
    EXPECT_TRUE(looked) << "the view never went to the monster's eyes";
    EXPECT_TRUE(ownViewOffWhileLooking) << "its own view stayed on during the look";
    EXPECT_EQ(autoplay.stats->eyesUsed, 1);
    EXPECT_TRUE(ownView->isActiveAndEnabled()) << "the view never came back";
    EXPECT_FALSE(pausedMenuLeftOpen) << "the round was left paused";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(autoplay.stats->deaths, 0);

    game::AutoplayReport report({"Mansion", "Krasue", "STANDARD", "Casual", 5, 1});
    game::AutoplayRound round;
    round.number = 1;
    round.stats = *autoplay.stats;
    EXPECT_THAT(report.Line(round), ::testing::HasSubstr("eyes used 1"));
}

// With no eye found the hidden button is no reason to stop the game.
TEST_F(AutoplayEyeTest, WithNoEyeFoundItNeverPausesTheRound) {
    for (game::Eye* eye : engine::FindObjectsOfType<game::Eye>())
        eye->gameObject().SetActive(false);
    auto& autoplay = player->AddComponent<game::AutoplayPlayer>();
    autoplay.tuning.bagsThatWakeTheMonster = 0;
    autoplay.tuning.eyeAfterLost = 2.0f;
    const auto* pause = engine::FindObjectOfType<game::PauseManager>();
    ASSERT_NE(pause, nullptr);

    bool paused = false;
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
        world.runtime.StepFixed();
        paused = paused || pause->IsPaused();
    }
    EXPECT_FALSE(paused);
    EXPECT_EQ(autoplay.stats->eyesUsed, 0);
}

}  // namespace
