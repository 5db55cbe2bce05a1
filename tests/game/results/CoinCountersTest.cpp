/*
 * Checks how coin labels count towards a new amount in the menu and on the result screens.
 * CoinCount gives the number of steps and the value at each, and MenuTotalCoinsLabel and
 * ProgressBar show those values one after another. A test starts a count, lets Watch step the
 * runtime, and compares what the label showed. The bar also picks one of two hints, or neither,
 * from the unlock flags in GameState and the coins available, so the tests set those flags before
 * they start a bar.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/results/CoinCount.h"
#include "game/results/LocalizedText.h"
#include "game/results/MenuTotalCoinsLabel.h"
#include "game/results/ProgressBar.h"
#include "tests/game/results/ResultsFixture.h"

namespace {

using game::GameState;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// What a label showed, value by value, with the time each value appeared.
struct Shown {
    std::vector<std::string> values;
    // Entry i belongs to value i. The first is when watching began, not when the label changed.
    std::vector<double> times;  ///< [s]
};

class CoinCounters : public nokthar_test::ResultsFixture {
protected:
    engine::Text& NewLabel(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<engine::Text>();
    }

    // The text on entry is the first value, and another is noted just when the text differs from
    // the last, so two steps with the same text count as one. Stepping single frames keeps each
    // time exact to a frame.
    Shown Watch(const engine::Text& label, double seconds) {
        Shown shown{{label.text}, {engine::Time::time()}};
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) {
            runtime->StepFrames(1);
            if (label.text != shown.values.back()) {
                shown.values.push_back(label.text);
                shown.times.push_back(engine::Time::time());
            }
        }
        return shown;
    }

    // A progress bar laid out as the result screens lay it out.
    game::ProgressBar& NewBar() {
        auto& bar = engine::GameObject::Create("ProgressBar").AddComponent<game::ProgressBar>();
        bar.progressBarLabel = &NewLabel("Earned");
        engine::Text& left = NewLabel("OnlyCoinsLeft");
        auto& params = left.gameObject().AddComponent<game::LocalizedText>();
        params.term = "OnlyCoinsLeft";
        bar.onlyCoinsLeftLabel = &left.gameObject();
        bar.localizationParams = &params;
        engine::Text& blink = NewLabel("YouCanUnlock");
        // The object is what gets shown or hidden and the text is what blinks, so both pointers
        // lead to the same label.
        bar.youCanUnlockLabel = &blink.gameObject();
        bar.progressBarUnlockNewFeatures = &blink;
        // Both hints start hidden, so an active one in a test was turned on by the bar.
        left.gameObject().SetActive(false);
        blink.gameObject().SetActive(false);
        return bar;
    }

    // Endless is among these flags, so a test that wants another value for it has to set it after
    // this call.
    static void SetFirstUnlocks(std::optional<bool> value) {
        for (auto* flag : {&GameState::charlieUnlocked, &GameState::hospitalUnlocked,
                           &GameState::doubleTroubleUnlocked, &GameState::dogUnlocked,
                           &GameState::trickOrTreatUnlocked, &GameState::endlessUnlocked})
            *flag = value;
    }
};

TEST(CoinCount, StepsGrowWithTheRootOfTheTarget) {
    struct Case {
        int target;
        int steps;
    };
    // The positive cases fit 5 plus the root rounded to the nearest whole: 40 has a root of 6.3
    // and takes 11 steps, 350 has 18.7 and takes 24. Zero takes as many as 1.
    for (Case c : {Case{0, 6}, Case{1, 6}, Case{40, 11}, Case{350, 24}, Case{399, 25},
                   Case{10000, 105}, Case{-5, 5}})
        EXPECT_EQ(game::CoinCount::Steps(c.target), c.steps) << c.target;
    EXPECT_EQ(game::CoinCount::ValueAt(250, 350, 0, 24), 250);
    // Two halves are needed to pin the rounding: always rounding up would give 263 here, and
    // cutting off would give 287 for 287.5.
    EXPECT_EQ(game::CoinCount::ValueAt(250, 350, 3, 24), 262) << "262.5 rounds to even";
    EXPECT_EQ(game::CoinCount::ValueAt(250, 350, 9, 24), 288) << "287.5 rounds to even";
    EXPECT_EQ(game::CoinCount::ValueAt(250, 350, 24, 24), 350);
    EXPECT_EQ(game::CoinCount::ValueAt(350, 250, 12, 24), 300) << "counts down too";
}

TEST_F(CoinCounters, MenuTotalCountsFromTheOldBalanceInSteps) {
    engine::SecurePreferences::SetInt("COINS", 250);
    engine::Text& label = NewLabel("Total");
    auto& total = label.gameObject().AddComponent<game::MenuTotalCoinsLabel>();
    runtime->StepFrames(1);
    EXPECT_EQ(label.text, "250");
    EXPECT_EQ(total.lastValue, 250);

    game::Messenger::post(game::Messages::COINS, 350);
    const Shown shown = Watch(label, 2.0);
    std::vector<std::string> expected;
    // The 24 steps come from the target 350, not from the distance of 100. Neighbouring values lie
    // about 4.2 apart, so no two are equal and Watch can see them all.
    for (int step = 0; step <= 24; ++step)
        expected.push_back(std::to_string(game::CoinCount::ValueAt(250, 350, step, 24)));
    EXPECT_THAT(shown.values, ElementsAreArray(expected)) << "25 values, both ends included";
    const double lasted = shown.times.back() - shown.times.front();
    EXPECT_GE(lasted, 23 * 0.05 - 1e-3) << "the first value shows at once";
    // A wait can overrun by up to a frame, so 24 of them take at most 1.6 s, inside the 2 s
    // watched.
    EXPECT_LE(lasted, 24 * (0.05 + 1.0 / 60.0));
    EXPECT_EQ(total.lastValue, 350);
}

TEST_F(CoinCounters, MenuTotalRunsASecondCountBesideTheFirst) {
    engine::Text& label = NewLabel("Total");
    auto& total = label.gameObject().AddComponent<game::MenuTotalCoinsLabel>();
    runtime->StepFrames(1);
    game::Messenger::post(game::Messages::COINS, 100);
    Watch(label, 0.2);
    game::Messenger::post(game::Messages::COINS, 400);
    const Shown shown = Watch(label, 0.2);
    // Both counts started from 0: the second one's first values are small again.
    EXPECT_LT(std::stoi(shown.values.back()), 100);
    // The count to 400 has more steps than the one to 100 and started later, so it ends last and
    // leaves its target on the label.
    Watch(label, 3.0);
    EXPECT_EQ(label.text, "400");
    EXPECT_EQ(total.lastValue, 400);
}

TEST_F(CoinCounters, BarCountsTheEarningThenTellsTheCoinsLeft) {
    SetFirstUnlocks(false);
    game::ProgressBar& bar = NewBar();
    bar.UpdateProgressBar(40, 280);
    const Shown shown = Watch(*bar.progressBarLabel, 1.5);
    // 40 over 11 steps is 3.64 a step, rounded each time: 3.64 shows as 4, 7.27 as 7 and 14.55 as
    // 15.
    EXPECT_THAT(shown.values,
                ElementsAre("0", "4", "7", "11", "15", "18", "22", "25", "29", "33", "36", "40"));
    EXPECT_TRUE(bar.onlyCoinsLeftLabel->activeSelf());
    EXPECT_FALSE(bar.youCanUnlockLabel->activeSelf());
    EXPECT_EQ(*bar.localizationParams->GetParameter("coins"), "20");
    EXPECT_EQ(bar.onlyCoinsLeftLabel->GetComponent<engine::Text>()->text,
              "Only 20 more coins to unlock new content");
}

TEST_F(CoinCounters, BarBlinksWhenAnUnlockIsAffordable) {
    SetFirstUnlocks(true);
    GameState::dogUnlocked = false;
    game::ProgressBar& bar = NewBar();
    bar.UpdateProgressBar(40, 320);
    Watch(*bar.progressBarLabel, 1.0);
    EXPECT_FALSE(bar.onlyCoinsLeftLabel->activeSelf());
    EXPECT_TRUE(bar.youCanUnlockLabel->activeSelf());
    const Shown blink = Watch(*bar.progressBarUnlockNewFeatures, 2.05);
    ASSERT_GE(blink.values.size(), 4u);
    for (std::size_t i = 1; i < blink.values.size(); ++i)
        EXPECT_EQ(blink.values[i],
                  blink.values[i - 1].empty() ? "You can unlock new content!" : "");
    // The first time is merely the start of the watch, so the half second is measured between the
    // first two real changes.
    EXPECT_NEAR(blink.times[2] - blink.times[1], 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(CoinCounters, BarHintFollowsWhatIsLeftToUnlock) {
    struct Case {
        const char* what;
        std::optional<bool> firstUnlocks;
        std::optional<bool> endless;
        int available;
        bool coinsLeftShown;
        bool canUnlockShown;
    };
    // Flags that are not loaded count as locked and show the coins left, unless endless is known
    // to be unlocked, in which case neither hint appears.
    const Case cases[] = {
        {"everything unlocked", true, true, 100, false, false},
        {"everything unlocked and rich", true, true, 900, false, false},
        {"nothing loaded yet", std::nullopt, std::nullopt, 100, true, false},
        {"nothing loaded, endless unlocked", std::nullopt, true, 100, false, false},
        {"only endless still locked", true, false, 100, true, false},
        {"only endless still locked and rich", true, false, 300, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFirstUnlocks(c.firstUnlocks);
        // This replaces the value SetFirstUnlocks has just given, so it must come second.
        GameState::endlessUnlocked = c.endless;
        game::ProgressBar& bar = NewBar();
        bar.UpdateProgressBar(0, c.available);
        Watch(*bar.progressBarLabel, 0.6);
        EXPECT_EQ(bar.onlyCoinsLeftLabel->activeSelf(), c.coinsLeftShown);
        EXPECT_EQ(bar.youCanUnlockLabel->activeSelf(), c.canUnlockShown);
        engine::GameObject::Destroy(&bar.gameObject());
        runtime->StepFrames(1);
    }
}

TEST_F(CoinCounters, BarWithoutLabelOnlyCounts) {
    SetFirstUnlocks(false);
    game::ProgressBar& bar = NewBar();
    // The last argument, false, is what keeps the hints away: everything is locked and 10 coins
    // are too few, which would otherwise call for the coins left.
    bar.UpdateProgressBar(5, 10, false);
    Watch(*bar.progressBarLabel, 1.0);
    EXPECT_EQ(bar.progressBarLabel->text, "5");
    EXPECT_FALSE(bar.onlyCoinsLeftLabel->activeSelf());
    EXPECT_FALSE(bar.youCanUnlockLabel->activeSelf());
}

}  // namespace
