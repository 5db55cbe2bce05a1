/*
 * Loads the screen that follows a lost round and checks the coins it pays, the panel and
 * background it shows and where its buttons lead. The round's outcome reaches the screen through
 * static GameState fields and the balance through secure preferences, so both must be set before
 * the scene loads. The payout happens within Show, which is why the cases clear the bus log and
 * count the earlier currency events first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DeathFixture.h"
#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/death/GameOverButtons.h"
#include "game/results/ProgressBar.h"

namespace {

using game::GameOverButtons;
using game::GameState;
using game::Level;
using game::Mode;
using nokthar_test::CurrencyEvent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameOver : public nokthar_test::DeathFixture {
protected:
    // The flag is static and the store button sets it, so it would otherwise carry over into the
    // next test.
    ~GameOver() override { GameOverButtons::openStoreOnMenu = false; }

    // Sets the round's outcome, then loads the scene, in that order, since the screen works from
    // these fields as it comes up. Each call loads the scene anew, so take the returned reference
    // again for each case.
    GameOverButtons& Show(int bags, Mode mode = Mode::STANDARD, Level level = Level::Mansion) {
        GameState::bagsCollected = bags;
        GameState::mode = mode;
        GameState::level = level;
        runtime->scenes().LoadSceneNow(game::MyScenes::GAME_OVER);
        runtime->StepFrames(1);
        return *engine::FindObjectOfType<GameOverButtons>();
    }
    // A background counts as shown only if its image is enabled; an object that is not found
    // counts as hidden.
    static bool Shown(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->GetComponent<engine::Image>()->enabled();
    }
};

TEST_F(GameOver, EveryTwoBagsPayOneCoin) {
    struct Case {
        int bags;
        int coins;
    };
    // Whole pairs only: 7 bags pay 7 / 2 = 3 coins and the odd bag is lost, so a single bag pays
    // nothing.
    const Case cases[] = {{7, 3}, {1, 0}, {0, 0}, {2, 1}, {20, 10}};
    EnableAnalytics();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bags) + " bags");
        // Each case pays into the stored balance, so it goes back to 40 first; 7 bags then make
        // 43.
        engine::SecurePreferences::SetInt("COINS", 40);
        bus.posts.clear();
        const std::size_t eventsBefore = CurrencyEvents().size();
        GameOverButtons& screen = Show(c.bags);
        EXPECT_EQ(screen.coinsEarned, c.coins);
        EXPECT_EQ(screen.coinsTotal, 40 + c.coins);
        EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 40 + c.coins);
        const auto events = CurrencyEvents();
        // The analytics record keeps growing over the cases; only what lies past the earlier count
        // belongs to this one.
        const std::vector<CurrencyEvent> paid(events.begin() + eventsBefore, events.end());
        if (c.coins > 0) {
            EXPECT_THAT(paid,
                        ElementsAre(CurrencyEvent{"earn_virtual_currency", c.coins, "GAMEPLAY"}));
            // The message carries the new balance, not the gain: "COINS 43" for 7 bags.
            EXPECT_THAT(bus.posts, ElementsAre("COINS " + std::to_string(40 + c.coins)));
        } else {
            EXPECT_THAT(paid, IsEmpty()) << "no coin event for nothing earned";
            EXPECT_THAT(bus.posts, IsEmpty());
        }
        // The bar counts the coins just earned over the new balance.
        auto& bar = game::ProgressBar::Instance();
        EXPECT_EQ(bar.coins, c.coins);
        EXPECT_EQ(bar.coinsAvailable, 40 + c.coins);
        // Gives the count three seconds to run out before the label is compared with the full sum.
        Seconds(3.0f);
        EXPECT_EQ(engine::GameObject::Find("CoinsEarned")->GetComponent<engine::Text>()->text,
                  std::to_string(c.coins));
    }
}

TEST_F(GameOver, TheCollectModesShowTheirOwnPanel) {
    struct Case {
        Mode mode;
        bool collectPanel;
    };
    const Case cases[] = {{Mode::STANDARD, false},
                          {Mode::PIXEL, false},
                          {Mode::HALLOWEEN, true},
                          {Mode::ENDLESS, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::ToString(c.mode)));
        GameOverButtons& screen = Show(4, c.mode);
        // The two panels exclude each other, so both are checked; a mode that showed both or
        // neither would fail.
        EXPECT_EQ(screen.collectModePanel->activeSelf(), c.collectPanel);
        EXPECT_EQ(screen.standardPanel->activeSelf(), !c.collectPanel);
    }
}

TEST_F(GameOver, TheBackgroundIsTheHouseOfTheRound) {
    struct Case {
        Level level;
        bool mansion, hospital, school;
    };
    // Metro has none of the three pictures, so this row catches a background that is left on by
    // default.
    const Case cases[] = {{Level::Mansion, true, false, false},
                          {Level::Hospital, false, true, false},
                          {Level::School, false, false, true},
                          {Level::Metro, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::ToString(c.level)));
        Show(0, Mode::STANDARD, c.level);
        EXPECT_EQ(Shown("MansionBackground"), c.mansion);
        EXPECT_EQ(Shown("HospitalBackground"), c.hospital);
        EXPECT_EQ(Shown("SchoolBackground"), c.school);
    }
}

TEST_F(GameOver, ButtonsLeadToTheNextRoundTheMenuOrTheStore) {
    struct Case {
        const char* button;
        bool interstitialDue;
        const char* scene;
        bool interstitialDueThisRun;
        bool openStore;
    };
    // The run's flag starts as true in each row, so the second row shows that Play Again writes
    // it: with no ad due it turns false, though the next scene stays the same.
    const Case cases[] = {
        {"PlayAgainButton", true, game::MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL, true, false},
        {"PlayAgainButton", false, game::MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL, false, false},
        {"BackToMenuButton", true, game::MyScenes::MENU_LOADER, true, false},
        {"GoToStoreButton", true, game::MyScenes::MENU_LOADER, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameState::interstitialDueThisRun = true;
        GameOverButtons::openStoreOnMenu = false;
        ads->interstitialDue = c.interstitialDue;
        // Locks the cursor as play does, so that finding it free after Show proves the screen
        // released it.
        engine::Input::SetCursorLocked(true);
        Show(3);
        EXPECT_FALSE(engine::Input::cursorLocked()) << "the screen is used with the pointer";
        Tap(c.button);
        // Tap has already stepped two frames; one more lets the scene change settle before the
        // active scene is read.
        runtime->StepFrames(1);
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(GameState::interstitialDueThisRun, c.interstitialDueThisRun);
        EXPECT_EQ(GameOverButtons::openStoreOnMenu, c.openStore);
    }
}

}  // namespace
