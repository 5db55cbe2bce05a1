// The sprint in the shipped Mansion, opened the way `nokthar --level` opens it: the Run key and
// the HUD button give a timed run and then a cooldown; the potion and the upgrade change them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/abilities/SprintManager.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/death/PauseManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::GameState;

// Must match the length of a runtime frame, or the times the tests wait are not real seconds.
constexpr int kFramesPerSecond = 60;

// Fixture with a Mansion round already running when a test body begins. Tests start a sprint by
// key, button or message, let time pass with Seconds, and read the state from the controller, the
// sprint manager and its HUD.
class SprintTest : public ::testing::Test {
protected:
    SprintTest() {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        GameState::level = game::Level::Mansion;
        game::StartRoundNow();
        runtime.StepFrames(60);
        // The runtime owns the fake; the pointer is kept so that a test can decide with Finish how
        // a video ends.
        ads = &runtime.AddSystem(std::make_unique<testsupport::FakeAds>());
        ads->interstitialDue = false;
        sprint = engine::FindObjectOfType<game::SprintManager>();
        player = engine::GameObject::FindWithTag("Player");
        controller = player->GetComponent<engine::FirstPersonController>();
    }
    ~SprintTest() override { game::ShutdownGame(); }

    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame. A plain cast would drop a frame whenever the
        // product came out just below a whole number. 3.5 s gives 210 frames.
        runtime.StepFrames(static_cast<int>(seconds * kFramesPerSecond + 0.5f));
    }
    // Releases the key again, so the next call is a new press. It takes two frames, which count
    // towards the run it has just started.
    void PressShift() {
        engine::Input::QueueKey(engine::Key::LeftShift, true);
        runtime.StepFrames(1);
        engine::Input::QueueKey(engine::Key::LeftShift, false);
        runtime.StepFrames(1);
    }
    bool Running() const { return controller->IsStateOn("Run"); }
    // The counter starts one below the full length: a 4 s run opens at 0:03, a 59 s cooldown at
    // 0:58, a 45 s potion run at 0:44.
    std::string Counter() const { return sprint->counter->text; }
    bool PlusShown() const { return sprint->boostPlusButton->activeSelf(); }
    bool Ready() const { return sprint->buttonSprint->interactable(); }

    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data{"sprint"};
    engine::Runtime runtime;
    testsupport::FakeAds* ads = nullptr;
    game::SprintManager* sprint = nullptr;
    engine::GameObject* player = nullptr;
    engine::FirstPersonController* controller = nullptr;
};

// The same timings whether the key or the button starts the run.
class SprintStarts : public SprintTest, public ::testing::WithParamInterface<bool> {};

// Looks just before and just after each limit: 3.5 s and 4.1 s around the end of the run, then
// 58.1 s and 59.1 s around the end of the cooldown. Key presses add two frames each, which these
// margins absorb.
TEST_P(SprintStarts, FourSecondsOfRunThenFiftyNineOfCooldown) {
    ASSERT_NE(sprint, nullptr);
    const bool byKey = GetParam();
    const auto start = [&] {
        if (byKey)
            PressShift();
        else
            sprint->buttonSprint->onClick.Invoke();
    };
    EXPECT_FALSE(Running());
    start();
    EXPECT_TRUE(Running());
    EXPECT_EQ(Counter(), "0:03");
    Seconds(3.5f);
    // If this restarted the run, the player would still be running at the check 0.6 s later.
    start();  // during the run: nothing
    EXPECT_TRUE(Running());
    Seconds(0.6f);
    EXPECT_FALSE(Running()) << "four seconds of running";
    EXPECT_TRUE(sprint->isCooldownActive);
    EXPECT_FALSE(Ready());
    EXPECT_TRUE(PlusShown()) << "the upgrade is offered";
    EXPECT_EQ(Counter(), "0:58");
    start();  // during the cooldown: nothing
    EXPECT_FALSE(Running());
    Seconds(58.0f);
    EXPECT_TRUE(sprint->isCooldownActive);
    Seconds(1.0f);
    EXPECT_FALSE(sprint->isCooldownActive) << "59 s of cooldown";
    EXPECT_TRUE(Ready());
    EXPECT_FALSE(PlusShown());
    EXPECT_EQ(Counter(), "");
    start();
    EXPECT_TRUE(Running()) << "ready again";
}

INSTANTIATE_TEST_SUITE_P(ByKeyAndByButton, SprintStarts, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Key" : "Button"; });

// Holding the Run key is no longer a run without end.
TEST_F(SprintTest, HoldingTheRunKeyRunsOnlyForTheSprint) {
    engine::Input::QueueKey(engine::Key::LeftShift, true);
    // The player walks forward with Shift down throughout, so the end of the run can come only
    // from the sprint's own timer.
    player->GetComponent<engine::FirstPersonInput>()->SetMoveVector({0.0f, 1.0f});
    Seconds(1.0f);
    EXPECT_TRUE(Running());
    Seconds(4.0f);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(controller->isRunning()) << "the key is still held";
    // The input itself must stop reporting the key as held, or the controller would take up the
    // run again from it.
    EXPECT_FALSE(player->GetComponent<engine::FirstPersonInput>()->runHeld());
    engine::Input::QueueKey(engine::Key::LeftShift, false);
}

TEST_F(SprintTest, PausedTimeDoesNotCount) {
    PressShift();
    auto& pause = game::PauseManager::Instance();
    pause.PauseOn();
    // More than twice the length of a run, so a timer that went on during the pause would have
    // ended it.
    Seconds(10.0f);
    EXPECT_TRUE(Running());
    EXPECT_EQ(Counter(), "0:03");
    pause.PauseOff();
    Seconds(3.5f);
    EXPECT_TRUE(Running());
    Seconds(0.6f);
    EXPECT_FALSE(Running());
    pause.PauseOn();
    // Twice the 59 s cooldown, for the same reason.
    Seconds(120.0f);
    pause.PauseOff();
    EXPECT_TRUE(sprint->isCooldownActive) << "the cooldown waits through the pause too";
}

TEST_F(SprintTest, ThePotionForcesAFortyFiveSecondRunEvenDuringTheCooldown) {
    PressShift();
    // Five seconds cover the 4 s run and about one second of cooldown, so the potion arrives while
    // the sprint is barred.
    Seconds(5.0f);
    ASSERT_TRUE(sprint->isCooldownActive);
    game::Messenger::post(game::Messages::SPRINT_EFFECT, true);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(sprint->isCooldownActive);
    EXPECT_EQ(Counter(), "0:44");
    // 44.5 s is just short of the potion's 45 s, and the second after it goes past. The cooldown
    // is then half a second old and still shows 0:58.
    Seconds(44.5f);
    EXPECT_TRUE(Running());
    Seconds(1.0f);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(sprint->isCooldownActive) << "the normal cooldown follows";
    EXPECT_EQ(Counter(), "0:58");
}

// The "+" opens the offer; a watched video makes runs 6 s and cooldowns 40 s for the round.
TEST_F(SprintTest, TheUpgradeEndsTheRunAndShortensBoth) {
    PressShift();
    Seconds(5.0f);
    ASSERT_TRUE(PlusShown());
    sprint->OpenWindow();
    EXPECT_TRUE(sprint->sprintBoostWindow->enabled());
    // The offer pauses the round, so the cooldown does not run out while the player decides or
    // watches.
    EXPECT_TRUE(game::PauseManager::Instance().IsPaused());
    sprint->ShowRewardedAdToGetSprintBoost();
    // A failed video changes nothing, so the offer can be taken again from the same window.
    ads->Finish(false);
    EXPECT_TRUE(sprint->sprintBoostWindow->enabled()) << "a failed video leaves the window open";
    EXPECT_TRUE(sprint->isCooldownActive);
    sprint->ShowRewardedAdToGetSprintBoost();
    ads->Finish(true);
    EXPECT_FALSE(sprint->sprintBoostWindow->enabled());
    EXPECT_FALSE(game::PauseManager::Instance().IsPaused());
    EXPECT_FALSE(sprint->isCooldownActive) << "a cooldown ends at once";
    EXPECT_TRUE(GameState::sprintUpgraded);
    EXPECT_FALSE(PlusShown());

    PressShift();
    // Longer than the old 4 s run but short of the new 6 s, so still running here shows that the
    // upgrade took hold.
    Seconds(5.5f);
    EXPECT_TRUE(Running());
    Seconds(1.0f);
    EXPECT_FALSE(Running()) << "six seconds of running";
    EXPECT_EQ(Counter(), "0:39");
    // 5.5 + 1 + 39.5 s make up the 46 s of run and cooldown, and the two frames of the key press
    // come on top.
    Seconds(39.5f);
    EXPECT_FALSE(sprint->isCooldownActive) << "forty seconds of cooldown";
}

// The upgrade acts differently by phase: it ends a cooldown outright, but a run is cut off and
// followed by the new 40 s cooldown. The window is not opened here, so the round is not paused.
TEST_F(SprintTest, AnUpgradeDuringARunStartsTheShortCooldownAtOnce) {
    PressShift();
    Seconds(1.0f);
    sprint->ShowRewardedAdToGetSprintBoost();
    ads->Finish(true);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(sprint->isCooldownActive);
    EXPECT_EQ(Counter(), "0:39");
}

TEST_F(SprintTest, ThePlusHidesDuringAPauseAndTheEnemyViewAndComesBackWhileCooling) {
    PressShift();
    Seconds(5.0f);
    // Both messages carry true to hide and false to show again, and each must restore the plus by
    // itself while the cooldown lasts.
    for (game::Messages hiding : {game::Messages::PAUSE, game::Messages::GHOST_VISION}) {
        game::Messenger::post(hiding, true);
        EXPECT_FALSE(PlusShown());
        game::Messenger::post(hiding, false);
        EXPECT_TRUE(PlusShown());
    }
    // Outlasts the roughly 58 s of cooldown that are left, so the next end of a pause has nothing
    // to offer.
    Seconds(60.0f);
    game::Messenger::post(game::Messages::PAUSE, true);
    game::Messenger::post(game::Messages::PAUSE, false);
    EXPECT_FALSE(PlusShown()) << "not once the cooldown is over";
}

TEST_F(SprintTest, WithAdsSwitchedOffThePlusOpensNothing) {
    GameState::adsDisabled = true;
    sprint->OpenWindow();
    EXPECT_FALSE(sprint->sprintBoostWindow->enabled());
    // The refusal must come before the pause, or the round would stand still with no window to
    // close.
    EXPECT_FALSE(game::PauseManager::Instance().IsPaused());
}

}  // namespace
