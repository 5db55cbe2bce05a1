/*
 * Plays the eye ability in a loaded test level: a press asks for a view, game time is stepped, and
 * the checks read the view, the stock of eyes, the window that offers more and the log of posts.
 * EyeView loads the scene and finds the objects, and the request and window cases build on it.
 * Global state, coins and fake ads are put in place before the load; presses and posts come after
 * it.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Find.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/abilities/EyeHighlightHandler.h"
#include "game/abilities/EyesBuilder.h"
#include "game/abilities/MapManager.h"
#include "game/abilities/MoreEyesManager.h"
#include "game/abilities/Vision.h"
#include "game/death/InternetConnectionRequired.h"
#include "game/death/PauseManager.h"
#include "game/results/CoinsManager.h"
#include "tests/game/abilities/EyesScene.h"

namespace {

using game::EyesManager;
using game::MoreEyesManager;
using game::Vision;
using ::testing::ElementsAre;

// A level with the eye ability as the game sets it up: stock, view, window and HUD.
class EyeView : public eyes_test::EyesScene {
protected:
    // The pointers below are null until this has run, so a case calls it before it presses or
    // checks.
    void LoadEyes(int eyesAvailable) {
        Load([&](engine::Scene& scene) {
            game::BuildEyes(scene, {eyesAvailable, game::EyesManager::kDefaultEyesToCollect});
        });
        vision = engine::FindObjectOfType<Vision>();
        stock = &EyesManager::Instance();
        window = &MoreEyesManager::Instance();
        // Whatever loading posted is dropped, so the order checks start at the first press.
        log->order.clear();
    }
    // The button itself, as a tap would: in the Mansion lesson its panel may still be hidden.
    void PressEyeButton() {
        auto* hud = engine::FindObjectOfType<game::EyeHighlightHandler>();
        hud->animator->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    }
    // More than a getter: each call also checks that the player's camera and the cancel button
    // agree with the flag, so a half-switched view fails a case even when the returned value is
    // the expected one.
    bool ViewOn() const {
        const bool on = vision->isVisionActive;
        EXPECT_EQ(camera->enabled(), !on) << "the player's camera is off exactly during a view";
        EXPECT_EQ(vision->cancelButton->activeSelf(), on);
        return on;
    }
    bool WindowShown() const { return window->moreEyesCanvas->enabled(); }

    Vision* vision = nullptr;
    EyesManager* stock = nullptr;
    MoreEyesManager* window = nullptr;
};

// The two waits bracket the four seconds: still on at 3.9, off at 3.9 + 0.2 = 4.1. The full lists
// also fail on an extra or misplaced post.
TEST_F(EyeView, OneEyeBuysFourSecondsThroughTheMonstersEyes) {
    LoadEyes(2);
    PressEyeButton();
    EXPECT_TRUE(ViewOn());
    EXPECT_THAT(log->order, ElementsAre("MONSTER_ACTIVATED", "GHOST_VISION on", "INPUT_OFF"));
    EXPECT_EQ(stock->GetAvailableEyes(), 1);
    EXPECT_TRUE(game::GameState::eyeUsedThisRound);

    Seconds(3.9f);
    EXPECT_TRUE(ViewOn());
    Seconds(0.2f);
    EXPECT_FALSE(ViewOn());
    EXPECT_THAT(log->order, ElementsAre("MONSTER_ACTIVATED", "GHOST_VISION on", "INPUT_OFF",
                                        "GHOST_VISION off", "INPUT_ON"));
}

// One press under given conditions and its outcome. The expected stock and the monster's waking
// follow from `starts`, so a row states only what else is shown.
struct RequestCase {
    const char* name;
    game::Enemy enemy;
    game::Level level;
    int eyes;
    bool paused;
    bool mapOpen;
    bool starts;
    const char* feedbackTerm;       ///< the one text shown, or null
    bool connectionNotice = false;  ///< the internet notice opens instead
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const RequestCase& c, std::ostream* out) {
    *out << c.name;
}

class EyeRequest : public EyeView, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(EyeRequest, IsCheckedInOrder) {
    const RequestCase& c = GetParam();
    game::GameState::enemy = c.enemy;
    game::GameState::level = c.level;
    LoadEyes(c.eyes);
    if (c.paused)
        game::PauseManager::Instance().PauseOn();
    game::MapManager::Instance().isOpen = c.mapOpen;

    PressEyeButton();
    EXPECT_EQ(ViewOn(), c.starts);
    EXPECT_EQ(stock->GetAvailableEyes(), c.starts ? c.eyes - 1 : c.eyes);
    EXPECT_EQ(log->monsterActivated, c.starts ? 1 : 0);
    if (c.feedbackTerm)
        EXPECT_THAT(log->feedback, ElementsAre(engine::Tr(c.feedbackTerm)));
    else
        EXPECT_TRUE(log->feedback.empty());
    EXPECT_EQ(game::InternetConnectionRequired::Instance().IsInternetConnectionCanvasOpened(),
              c.connectionNotice);
}

using game::Enemy;
using game::Level;
// Rows that break two conditions pin which one answers: the sandbox with no eyes gets its text and
// no offer, and no eyes during a pause still gets the notice, while a pause with eyes in stock is
// refused silently. The names become part of the test names, so each must be unique.
INSTANTIATE_TEST_SUITE_P(
    Checks, EyeRequest,
    ::testing::Values(
        RequestCase{"Hospital", Enemy::Krasue, Level::Hospital, 1, false, false, true, nullptr},
        RequestCase{"School", Enemy::Charlie, Level::School, 1, false, false, true, nullptr},
        RequestCase{"Mansion", Enemy::Dog, Level::Mansion, 1, false, false, true, nullptr},
        RequestCase{"SandboxNeverSpends", Enemy::Sandbox, Level::Mansion, 2, false, false, false,
                    "SandboxEye"},
        RequestCase{"SandboxNeverSells", Enemy::Sandbox, Level::Mansion, 0, false, false, false,
                    "SandboxEye"},
        // No video can be shown here, so the offer becomes the connection notice.
        RequestCase{"NoEyes", Enemy::Krasue, Level::Mansion, 0, false, false, false, nullptr, true},
        RequestCase{"NoEyesWhilePaused", Enemy::Krasue, Level::Mansion, 0, true, false, false,
                    nullptr, true},
        RequestCase{"Paused", Enemy::Krasue, Level::Hospital, 2, true, false, false, nullptr},
        RequestCase{"MansionMapOpen", Enemy::Krasue, Level::Mansion, 2, false, true, false,
                    nullptr},
        RequestCase{"MapOnlyCountsInTheMansion", Enemy::Krasue, Level::School, 2, false, true, true,
                    nullptr},
        RequestCase{"LevelWithoutView", Enemy::Krasue, Level::Metro, 2, false, false, false,
                    nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The same key starts and ends a view. The stock runs from 2 to 1 on the first press, stays at 1
// after the early end, and drops to 0 on the third press.
TEST_F(EyeView, TheActionEndsARunningViewAtOnceWithoutARefund) {
    LoadEyes(2);
    PressEnemyVisionKey();
    ASSERT_TRUE(ViewOn());
    Seconds(1.0f);
    PressEnemyVisionKey();
    EXPECT_FALSE(ViewOn());
    EXPECT_EQ(stock->GetAvailableEyes(), 1);

    PressEnemyVisionKey();  // the next press is a new look
    EXPECT_TRUE(ViewOn());
    EXPECT_EQ(stock->GetAvailableEyes(), 0);
    Seconds(4.1f);
    EXPECT_FALSE(ViewOn());
    EXPECT_EQ(log->ghostVision, (std::vector<bool>{true, false, true, false}));
}

TEST_F(EyeView, TheCancelButtonEndsTheView) {
    LoadEyes(1);
    PressEyeButton();
    vision->cancelButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(ViewOn());
    // Longer than the four seconds, so an end still pending from the cancelled view would add a
    // second false.
    Seconds(5.0f);
    EXPECT_EQ(log->ghostVision, (std::vector<bool>{true, false})) << "the wait was stopped too";
}

TEST_F(EyeView, DeathEndsTheViewAndGivesCamerasAndInputBack) {
    LoadEyes(1);
    PressEyeButton();
    Seconds(2.0f);
    log->order.clear();
    game::Messenger::post(game::Messages::DEATH);
    EXPECT_FALSE(ViewOn());
    EXPECT_THAT(log->order, ElementsAre("GHOST_VISION off", "INPUT_ON"));
    // 2 + 3 = 5 seconds since the press, past the normal end at 4: a wait that outlived the death
    // would post the end again.
    Seconds(3.0f);
    EXPECT_THAT(log->order, ElementsAre("GHOST_VISION off", "INPUT_ON"));

    game::Messenger::post(game::Messages::DEATH);  // a death without a view changes nothing
    EXPECT_EQ(log->order.size(), 2u);
}

// The first press spends the only eye, so the second finds a stock of 0 while the view is still
// running.
TEST_F(EyeView, WithNoEyeLeftTheButtonOffersMoreEvenDuringAView) {
    eyes_test::FakeAds& ads = InstallAds();
    LoadEyes(1);
    PressEyeButton();
    ASSERT_TRUE(ViewOn());
    PressEyeButton();
    EXPECT_TRUE(window->isOpen);
    EXPECT_TRUE(WindowShown());
    EXPECT_THAT(pauseWrites, ElementsAre(true));
    EXPECT_TRUE(ads.shown.empty()) << "the video waits for the player's choice";
    EXPECT_EQ(stock->GetAvailableEyes(), 0);
}

// The more-eyes window: a video watched to the end or the coin price buys three eyes.
class MoreEyesWindow : public EyeView {
protected:
    // With no eyes in stock the press opens the window instead of a view. The balance is written
    // before the load, and `ads` is null until this has run.
    void OpenWithCoins(int coins) {
        engine::SecurePreferences::SetInt("COINS", coins);
        ads = &InstallAds();
        LoadEyes(0);
        PressEyeButton();
        ASSERT_TRUE(window->isOpen);
    }
    bool CoinsButtonLive() const { return window->getMoreEyesWithCoinsButton->interactable(); }
    // Closing must undo what opening set: the window's flag, its canvas, the pause and the mark
    // for the back key.
    void ExpectClosedAndRunning() {
        EXPECT_FALSE(window->isOpen);
        EXPECT_FALSE(WindowShown());
        EXPECT_FALSE(paused);
        EXPECT_FALSE(game::PauseManager::Instance().isOtherWindowOpen);
    }

    eyes_test::FakeAds* ads = nullptr;
};

// 20 coins is exactly the price, so this is the lowest balance at which the button is live; 19 is
// tried below.
TEST_F(MoreEyesWindow, OpensPausedWithThePriceAndMarksItselfForTheBackKey) {
    OpenWithCoins(20);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(game::PauseManager::Instance().isOtherWindowOpen);
    EXPECT_EQ(window->moreEyesPriceWithCoinsLabel->text, "20");
    EXPECT_TRUE(CoinsButtonLive());
}

TEST_F(MoreEyesWindow, AWatchedVideoGivesThreeEyesAndCloses) {
    OpenWithCoins(0);
    window->ShowAd();
    ASSERT_THAT(ads->shown, ElementsAre(game::RewardedAd::MORE_EYES));
    // Only the difference counts, as the counter may already have been updated during the set-up.
    const int updates = log->counterUpdates;
    ads->Finish(true);
    EXPECT_EQ(stock->GetAvailableEyes(), 3);
    EXPECT_EQ(log->counterUpdates, updates + 1);
    ExpectClosedAndRunning();
}

TEST_F(MoreEyesWindow, AVideoEndedEarlyLeavesTheWindowOpenAndTheStockAlone) {
    OpenWithCoins(0);
    window->ShowAd();
    ads->Finish(false);
    EXPECT_EQ(stock->GetAvailableEyes(), 0);
    EXPECT_TRUE(window->isOpen);
    EXPECT_TRUE(paused);
}

TEST_F(MoreEyesWindow, CoinsBuyThreeEyesOnlyWhenTheBalanceCoversThePrice) {
    OpenWithCoins(19);
    EXPECT_FALSE(CoinsButtonLive());
    // Called past the disabled button, to show that the purchase checks the balance itself. One
    // more coin then makes 19 + 1 = 20, and buying leaves 0.
    window->BuyMoreEyesWithCoins();
    EXPECT_EQ(stock->GetAvailableEyes(), 0);
    EXPECT_TRUE(window->isOpen);
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 19);

    game::CoinsManager::Instance().AddCoins(1, game::VirtualCurrencySource::REWARDED_AD_FREE_COINS);
    window->BuyMoreEyesWithCoins();
    EXPECT_EQ(stock->GetAvailableEyes(), 3);
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 0);
    ExpectClosedAndRunning();
}

TEST_F(MoreEyesWindow, TheBackKeysCloseWindowClosesIt) {
    OpenWithCoins(0);
    game::Messenger::post(game::Messages::CLOSE_WINDOW);
    ExpectClosedAndRunning();
    EXPECT_EQ(stock->GetAvailableEyes(), 0);
}

TEST_F(MoreEyesWindow, AVideoThatEndsAfterTheRoundGivesNothingAndBreaksNothing) {
    OpenWithCoins(0);
    window->ShowAd();
    // An empty scene replaces the level while the video is still out, so its end is reported when
    // the stock is gone. The last check also shows that the late report brought no stock back.
    runtime.scenes().Register({"Menu", [](engine::Scene&) {}});
    runtime.scenes().LoadSceneNow("Menu");
    ads->Finish(true);
    EXPECT_FALSE(EyesManager::HasInstance());
}

TEST_F(EyeView, NothingIsOfferedWhenAdsAreSwitchedOffRemotely) {
    // The flag is global, so it is set before the load and put back at the end for later cases.
    // Ads are installed so that a lack of them cannot be what stops the offer.
    game::GameState::adsDisabled = true;
    InstallAds();
    LoadEyes(0);
    PressEyeButton();
    EXPECT_FALSE(window->isOpen);
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(pauseWrites.empty());
    EXPECT_TRUE(log->feedback.empty()) << "no connection notice either";
    game::GameState::adsDisabled = false;
}

}  // namespace
