/*
 * Plays the end of a won round without playing the round itself. Win() copies a Round into
 * GameState, loads the "Win" scene, fixes the day of the year and steps one frame, in which Score
 * pays the coins, updates the records and fills the labels. The tests then read the results from
 * Score, ProgressBar and the preferences. Coins, best times and the day of the last win carry over
 * from one win to the next within a test, so the order of wins matters unless a test resets them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/results/ProgressBar.h"
#include "game/results/Score.h"
#include "game/results/ScoreDetails.h"
#include "game/results/StarDescriptionWindow.h"
#include "game/results/StarsForLevelCompletion.h"
#include "game/results/TimeFormat.h"
#include "game/scenes/WinScene.h"
#include "tests/game/results/ResultsFixture.h"

namespace {

using game::Difficulty;
using game::Enemy;
using game::GameState;
using game::Level;
using game::Mode;
using game::Score;
using game::StoreItems;
using nokthar_test::CurrencyEvent;
using ::testing::ElementsAre;

// A fixed day keeps the daily bonus independent of the date on which the tests run.
constexpr int kToday = 120;  ///< day of the year the rounds are won on

// The round that was just won, as GameState carries it into "Win".
struct Round {
    // The defaults describe a plain round that pays 20 coins, or 40 as the first win of the day.
    Level level = Level::Mansion;
    Difficulty difficulty = Difficulty::Normal;
    Enemy enemy = Enemy::Krasue;
    Mode mode = Mode::STANDARD;
    float roundTime = 312.5f;  ///< [s]
    // Counts in endless rounds, where it is both the score and the basis of the payment.
    int bags = 0;
    int pumpkinMultiplier = 1;
    // Empty when the round was not started from a chapter; no highest difficulty is recorded then.
    std::optional<StoreItems> chapter;
};

// Time, bags, pumpkin multiplier and chapter keep their defaults, so a caller that needs others
// sets them on the result.
Round Make(Level level, Difficulty difficulty, Enemy enemy, Mode mode = Mode::STANDARD) {
    Round round;
    round.level = level;
    round.difficulty = difficulty;
    round.enemy = enemy;
    round.mode = mode;
    return round;
}

class WinScreen : public nokthar_test::ResultsFixture {
protected:
    WinScreen() {
        runtime->scenes().Register({game::MyScenes::WIN, game::BuildWinScene});
        // These two are only places to arrive at, so they need a name but no builder.
        runtime->scenes().Register({game::MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL, nullptr});
        runtime->scenes().Register({game::MyScenes::MENU_LOADER, nullptr});
    }

    // Loads "Win" after the round and lets the scene settle its accounts.
    Score& Win(const Round& round, int today = kToday) {
        // Each field of the round is written on every call, so nothing of an earlier round in the
        // same test leaks into this one.
        GameState::level = round.level;
        GameState::difficulty = round.difficulty;
        GameState::enemy = round.enemy;
        GameState::mode = round.mode;
        GameState::roundTime = round.roundTime;
        GameState::bagsCollected = round.bags;
        GameState::pumpkinMultiplier = round.pumpkinMultiplier;
        GameState::lastPlayedStoreItem = round.chapter;
        runtime->scenes().LoadSceneNow(game::MyScenes::WIN);
        Score* score = engine::FindObjectOfType<Score>();
        // Has to be replaced between loading and the first frame, because the frame settles the
        // daily bonus. The day is captured by value since the function outlives this call.
        score->dayOfYear = [today] { return today; };
        runtime->StepFrames(1);
        // Belongs to the scene just loaded. The next call loads the scene again, so take the new
        // reference from it.
        return *score;
    }

    static std::string TextOf(const engine::Ref<engine::Text>& label) { return label->text; }
    // Looks at the object's own switch and ignores whether a parent is hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object->activeSelf();
    }
};

TEST(TimeFormat, MinutesAndSecondsParts) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Seconds are cut, not rounded, so 312.5 shows 05:12, yet 59.9996 is close enough to the next
    // second to show 01:00. Whole hours are dropped: 3660 s is 1 h 1 min and shows 01:00, and 9999
    // s is 2 h 46 min 39 s and shows 46:39.
    for (Case c :
         {Case{0.0, "00:00"}, Case{75.4, "01:15"}, Case{312.5, "05:12"}, Case{59.9996, "01:00"},
          Case{3599.0, "59:59"}, Case{3660.0, "01:00"}, Case{9999.0, "46:39"}})
        EXPECT_EQ(game::TimeFormat::MinutesSeconds(c.seconds), c.shown) << c.seconds;
}

TEST_F(WinScreen, PaymentsOfEveryKindOfRound) {
    struct Case {
        const char* what;
        Round round;
        int lastWinDay;  ///< stored before the win; 0 = never won
        int coinsEarned;
        int multiplier;
        // Stays at the old value when the round does not count as a win of the day.
        int lastWinDayAfter;
    };
    Round halloween = Make(Level::Mansion, Difficulty::Easy, Enemy::Krasue, Mode::HALLOWEEN);
    halloween.pumpkinMultiplier = 4;
    Round endless = Make(Level::Mansion, Difficulty::Normal, Enemy::Krasue, Mode::ENDLESS);
    endless.bags = 9;
    Round sandbox = Make(Level::Mansion, Difficulty::Hard, Enemy::Sandbox);
    // The first win of a day doubles the payment: 20 becomes 40, 48 becomes 96, and the 4 coins
    // for nine bags become 8. A round without a monster pays 15 either way, keeps the multiplier
    // at 1 and leaves the stored day alone, so the bonus is still there for a later round. Only
    // the day of the year is compared, which is why the same day of another year pays 20.
    const Case cases[] = {
        {"first win ever", Round{}, 0, 40, 2, kToday},
        {"second win of the day", Round{}, kToday, 20, 1, kToday},
        {"first win after yesterday", Round{}, kToday - 1, 40, 2, kToday},
        {"same day of another year", Round{}, kToday, 20, 1, kToday},
        {"halloween, first of the day", halloween, 0, 96, 2, kToday},
        {"halloween, again", halloween, kToday, 48, 1, kToday},
        {"endless, first of the day", endless, 0, 8, 2, kToday},
        {"endless, again", endless, kToday, 4, 1, kToday},
        {"without monster, first of the day", sandbox, 0, 15, 1, 0},
        {"without monster, again", sandbox, kToday, 15, 1, kToday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from 100, so the expected total is 100 plus its own payment.
        engine::SecurePreferences::SetInt("COINS", 100);
        engine::Preferences::SetInt("LAST_WIN_DAY", c.lastWinDay);
        // GameState keeps its own copy of the day. Without this reset the copy from the previous
        // case would be used and the value stored above would go unseen.
        GameState::lastWinDay.reset();
        Score& score = Win(c.round);
        EXPECT_EQ(score.coinsEarned, c.coinsEarned);
        EXPECT_EQ(score.firstWinMultiplier, c.multiplier);
        EXPECT_EQ(score.coinsTotal, 100 + c.coinsEarned);
        EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 100 + c.coinsEarned);
        EXPECT_EQ(engine::Preferences::GetInt("LAST_WIN_DAY"), c.lastWinDayAfter);
        // The bar gets both numbers, the coins of this round and the balance that already includes
        // them.
        EXPECT_EQ(game::ProgressBar::Instance().coins, c.coinsEarned);
        EXPECT_EQ(game::ProgressBar::Instance().coinsAvailable, 100 + c.coinsEarned);
    }
}

TEST_F(WinScreen, TheDailyBonusFollowsTheDayAcrossWins) {
    EXPECT_EQ(Win(Round{}, 365).coinsEarned, 40);
    EXPECT_EQ(Win(Round{}, 365).coinsEarned, 20) << "same day, cached in GameState";
    // Day 1 is smaller than day 365 and still earns the bonus, so the days are compared for being
    // different, not for being later.
    EXPECT_EQ(Win(Round{}, 1).coinsEarned, 40) << "new year's day";
    Relaunch();
    EXPECT_EQ(Win(Round{}, 1).coinsEarned, 20) << "the day is remembered across launches";
    // 40 + 20 + 40 + 20 gives 120, starting from an empty store.
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 120);
}

TEST_F(WinScreen, FirstWinShowsTimeBestTimeAndThePortrait) {
    Score& score = Win(Round{});
    EXPECT_EQ(TextOf(score.timeLabel), "You escaped in 05:12");
    EXPECT_EQ(TextOf(score.bestTimeLabel), "Best time: 05:12");
    // The key is made of level and difficulty, and the time is stored with its fraction although
    // the label shows whole seconds.
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("MANSION_NORMAL_TIME"), 312.5f);
    EXPECT_TRUE(Shown(score.timePanel));
    EXPECT_FALSE(Shown(score.endlessPanel));
    EXPECT_TRUE(Shown(score.krasuePortrait));
    EXPECT_FALSE(Shown(score.charliePortrait));
    EXPECT_FALSE(Shown(score.dogPortrait));
    EXPECT_FALSE(Shown(score.witchPortrait));
    EXPECT_FALSE(Shown(score.doubleRewardButton)) << "no advertising, no video";

    // 400 s is 6 min 40 s. A slower round shows its own time and leaves the record alone.
    Round slower;
    slower.roundTime = 400.0f;
    Score& second = Win(slower);
    EXPECT_EQ(TextOf(second.timeLabel), "You escaped in 06:40");
    EXPECT_EQ(TextOf(second.bestTimeLabel), "Best time: 05:12");
    Round faster;
    // A faster round replaces the record before the label is filled, so the new best time shows at
    // once.
    faster.roundTime = 75.4f;
    EXPECT_EQ(TextOf(Win(faster).bestTimeLabel), "Best time: 01:15");
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("MANSION_NORMAL_TIME"), 75.4f);
}

TEST_F(WinScreen, PortraitsByMonster) {
    struct Case {
        Enemy enemy;
        const char* shown;  ///< the one portrait shown, or null
    };
    // A custom monster shares the Krasue portrait, while a double round and one without a monster
    // show none of the four.
    for (Case c : {Case{Enemy::Krasue, "KrasuePortrait"}, Case{Enemy::Custom, "KrasuePortrait"},
                   Case{Enemy::Charlie, "CharliePortrait"}, Case{Enemy::Dog, "DogPortrait"},
                   Case{Enemy::Witch, "WitchPortrait"}, Case{Enemy::Double, nullptr},
                   Case{Enemy::Sandbox, nullptr}}) {
        Round round;
        round.enemy = c.enemy;
        Score& score = Win(round);
        // Checks all four portraits for each monster, so one wrongly left on fails as well. The
        // null test comes first because a name must not be compared with a null pointer.
        for (auto* portrait : {&score.krasuePortrait, &score.charliePortrait, &score.dogPortrait,
                               &score.witchPortrait})
            EXPECT_EQ(Shown(*portrait), c.shown && (*portrait)->name() == c.shown)
                << ToString(c.enemy) << " " << (*portrait)->name();
    }
}

TEST_F(WinScreen, EndlessScoreAndBestScore) {
    // A lower score from before, so that the nine bags below are a new record.
    engine::Preferences::SetInt("ENDLESS_BEST_SCORE", 5);
    Round endless = Make(Level::Mansion, Difficulty::Normal, Enemy::Krasue, Mode::ENDLESS);
    endless.bags = 9;
    Score& score = Win(endless);
    EXPECT_TRUE(Shown(score.endlessPanel));
    EXPECT_FALSE(Shown(score.timePanel));
    EXPECT_EQ(TextOf(score.endlessScoreLabel), "Your score: 9 money bags");
    EXPECT_EQ(TextOf(score.endlessBestScoreLabel), "Your best score: 9 money bags");
    EXPECT_EQ(engine::Preferences::GetInt("ENDLESS_BEST_SCORE"), 9);

    // Seven bags are fewer than the nine now stored, so both the label and the record keep 9.
    endless.bags = 7;
    EXPECT_EQ(TextOf(Win(endless).endlessBestScoreLabel), "Your best score: 9 money bags");
    EXPECT_EQ(engine::Preferences::GetInt("ENDLESS_BEST_SCORE"), 9);
    EXPECT_FALSE(engine::Preferences::HasKey("MANSION_NORMAL_TIME")) << "no time in endless";
}

TEST_F(WinScreen, EndlessWithOneBagPaysNothing) {
    // With a video available, the hidden button can only come from the payment of 0.
    runtime->AddSystem(std::make_unique<nokthar_test::FakeAds>());
    engine::SecurePreferences::SetInt("COINS", 70);
    Round endless = Make(Level::Mansion, Difficulty::Normal, Enemy::Krasue, Mode::ENDLESS);
    endless.bags = 1;
    Score& score = Win(endless);
    EXPECT_EQ(score.coinsEarned, 0);
    EXPECT_FALSE(Shown(score.doubleRewardButton)) << "even with a video ready";
    // A win that pays nothing does not use up the daily bonus.
    EXPECT_FALSE(engine::Preferences::HasKey("LAST_WIN_DAY"));
    EXPECT_EQ(game::ProgressBar::Instance().coins, 0);
    // The bar still gets the balance of 70 although no coins were added.
    EXPECT_EQ(game::ProgressBar::Instance().coinsAvailable, 70);
}

TEST_F(WinScreen, WithoutMonsterKeepsItsOwnBestTimeAndNoChapterStars) {
    Round sandbox = Make(Level::Hospital, Difficulty::Hard, Enemy::Sandbox);
    sandbox.roundTime = 200.0f;
    // A chapter is set on purpose: the missing difficulty key below is then due to the missing
    // monster and not to an empty chapter.
    sandbox.chapter = StoreItems::CHARLIE_HOSPITAL;
    Win(sandbox);
    // The suffix keeps these times apart, so an escape without a monster cannot replace the record
    // of a normal round.
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("HOSPITAL_HARD_TIME_SANDBOX"), 200.0f);
    EXPECT_FALSE(engine::Preferences::HasKey("HOSPITAL_HARD_TIME"));
    EXPECT_FALSE(engine::Preferences::HasKey("DIFFICULTY_LEVEL_WON_CHARLIE_HOSPITAL"));
}

TEST_F(WinScreen, TheHighestDifficultyWonIsKeptPerChapter) {
    Round round = Make(Level::Hospital, Difficulty::Hard, Enemy::Charlie);
    round.chapter = StoreItems::CHARLIE_HOSPITAL;
    Win(round);
    // Hard is stored as 4 and Nightmare as 5, so a larger number is a harder win. The Easy win
    // that follows leaves the 4 in place, and the Nightmare win raises it.
    EXPECT_EQ(engine::Preferences::GetInt("DIFFICULTY_LEVEL_WON_CHARLIE_HOSPITAL"), 4);
    round.difficulty = Difficulty::Easy;
    Win(round);
    EXPECT_EQ(engine::Preferences::GetInt("DIFFICULTY_LEVEL_WON_CHARLIE_HOSPITAL"), 4);
    round.difficulty = Difficulty::Nightmare;
    Win(round);
    EXPECT_EQ(engine::Preferences::GetInt("DIFFICULTY_LEVEL_WON_CHARLIE_HOSPITAL"), 5);

    Round chooser = Make(Level::School, Difficulty::Casual, Enemy::Dog);  // from the free chooser
    // Level and monster match the chapter of this key, but the round carries no chapter. The
    // record follows the chapter, not the combination played.
    Win(chooser);
    EXPECT_FALSE(engine::Preferences::HasKey("DIFFICULTY_LEVEL_WON_GOOD_BOY_SCHOOL"));

    struct Chapter {
        StoreItems item;
        const char* key;
    };
    for (Chapter c : {Chapter{StoreItems::KRASUE_MANSION, "DIFFICULTY_LEVEL_WON_KRASUE_MANSION"},
                      Chapter{StoreItems::GOOD_BOY_SCHOOL, "DIFFICULTY_LEVEL_WON_GOOD_BOY_SCHOOL"},
                      Chapter{StoreItems::TRICK_OR_TREAT, "DIFFICULTY_LEVEL_WON_TRICK_OR_TREAT"},
                      Chapter{StoreItems::DOUBLE_TROUBLE, "DIFFICULTY_LEVEL_WON_DOUBLE_TROUBLE"},
                      Chapter{StoreItems::PIXEL, "DIFFICULTY_LEVEL_WON_PIXEL"},
                      Chapter{StoreItems::WITCH, "DIFFICULTY_LEVEL_WON_WITCH"},
                      Chapter{StoreItems::ENDLESS, "DIFFICULTY_LEVEL_WON_ENDLESS"}})
        EXPECT_STREQ(Score::WonDifficultyKey(c.item), c.key);
    // Not every store item has a key of its own, so a caller must expect null.
    EXPECT_EQ(Score::WonDifficultyKey(StoreItems::CHARLIE), nullptr);
}

TEST_F(WinScreen, DoubleRewardByVideoPaysOnceMore) {
    EnableAnalytics();
    // Added before the win, because the scene shows the video button only where advertising
    // exists.
    auto& ads = runtime->AddSystem(std::make_unique<nokthar_test::FakeAds>());
    engine::SecurePreferences::SetInt("COINS", 100);
    // The first win of the day pays 40, so the balance goes from 100 to 140.
    Score& score = Win(Round{});
    ASSERT_TRUE(Shown(score.doubleRewardButton));

    ads.videoReady = false;
    // Asking without a video ready does nothing and does not spend the offer, as the later calls
    // show.
    score.WatchAVideo();
    EXPECT_TRUE(ads.shown.empty()) << "no video ready, nothing shown";
    ads.videoReady = true;

    score.WatchAVideo();
    // Ends the video without a reward. The balance stays at 140 and the button stays, so the
    // player can try again.
    ads.Finish(false);
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 140) << "a failed video pays nothing";
    EXPECT_TRUE(Shown(score.doubleRewardButton));

    // Through the button, as the player would.
    score.doubleRewardButton->GetComponent<engine::Button>()->onClick.Invoke();
    ads.Finish(true);
    // Two entries, the failed video and the successful one; the call without a ready video left no
    // trace.
    EXPECT_THAT(ads.shown,
                ElementsAre(game::RewardedAd::DOUBLE_SCORE, game::RewardedAd::DOUBLE_SCORE));
    EXPECT_TRUE(score.rewardDoubled);
    EXPECT_EQ(score.coinsTotal, 180);
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 180);
    EXPECT_FALSE(Shown(score.doubleRewardButton));
    // The bar now counts the payment twice, 40 + 40, and the balance is 140 + 40.
    EXPECT_EQ(game::ProgressBar::Instance().coins, 80);
    EXPECT_EQ(game::ProgressBar::Instance().coinsAvailable, 180);

    // The reward is already doubled, so this call must not start a third video although one is
    // ready.
    score.WatchAVideo();
    EXPECT_EQ(ads.shown.size(), 2u) << "at most once";
    // The doubling is reported as an earning of its own with its own source. The failed video and
    // the last call add no event.
    EXPECT_THAT(
        CurrencyEvents(),
        ElementsAre(CurrencyEvent{"earn_virtual_currency", 40, "GAMEPLAY"},
                    CurrencyEvent{"earn_virtual_currency", 40, "REWARDED_AD_DOUBLE_SCORE"}));
}

TEST_F(WinScreen, ButtonsLeadToTheNextRoundOrTheMenu) {
    auto& ads = runtime->AddSystem(std::make_unique<nokthar_test::FakeAds>());
    for (bool due : {true, false}) {
        ads.interstitialDue = due;
        // Set to the opposite of what is expected, so the check passes only if the button really
        // writes the flag.
        GameState::interstitialDueThisRun = !due;
        Win(Round{});
        engine::GameObject::Find("PlayAgainButton")
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
        // The click asks for the next scene, and the frame carries out the change.
        runtime->StepFrames(1);
        EXPECT_EQ(GameState::interstitialDueThisRun, due);
        EXPECT_EQ(runtime->scenes().GetActiveScene()->name(), "PreGameAd");
    }
    // The click before left the "Win" scene, so it has to be loaded again to have a menu button.
    Win(Round{});
    engine::GameObject::Find("BackToMenuButton")->GetComponent<engine::Button>()->onClick.Invoke();
    runtime->StepFrames(1);
    EXPECT_EQ(runtime->scenes().GetActiveScene()->name(), "MenuLoader");
}

TEST_F(WinScreen, TheCoinsOfAWinAreThereAtTheNextLaunch) {
    GameState::charlieUnlocked = false;  // something left to buy, so the hint shows
    Win(Round{});
    // Gives the label of earned coins time to reach its final number.
    runtime->StepFrames(90);
    auto* earned = engine::GameObject::Find("CoinsEarned")->GetComponent<engine::Text>();
    EXPECT_EQ(earned->text, "40");
    auto* hint = engine::GameObject::Find("OnlyCoinsLeftLabel");
    ASSERT_NE(hint, nullptr);
    // The hint counts from the balance after this win: 260 + 40 gives 300 for the next unlock.
    EXPECT_EQ(hint->GetComponent<engine::Text>()->text,
              "Only 260 more coins to unlock new content");

    // Ends the first runtime completely before the next launch, so the values below can come only
    // from what was saved. The default of -1 tells a missing balance from a real one.
    runtime.reset();
    Relaunch();
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS", -1), 40);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("MANSION_NORMAL_TIME"), 312.5f);
}

TEST_F(WinScreen, DetailsNameTheRound) {
    struct Case {
        Level level;
        Mode mode;
        Difficulty difficulty;
        Enemy enemy;
        const char* text;
    };
    // A double round and one without a monster put their own name where the difficulty would
    // stand. A level without a display name, here Metro, leaves the location empty but keeps its
    // line.
    const Case cases[] = {
        {Level::Mansion, Mode::STANDARD, Difficulty::Normal, Enemy::Krasue,
         "Location: Mansion\nMode: Standard\nDifficulty: Normal"},
        {Level::School, Mode::PIXEL, Difficulty::Nightmare, Enemy::Dog,
         "Location: School\nMode: Pixel\nDifficulty: Nightmare"},
        {Level::Hospital, Mode::ENDLESS, Difficulty::Hard, Enemy::Double,
         "Location: Hospital\nMode: Endless\nDouble Trouble"},
        {Level::Mansion, Mode::HALLOWEEN, Difficulty::Casual, Enemy::Sandbox,
         "Location: Mansion\nMode: Trick or Treat\nSandbox"},
        {Level::Metro, Mode::STANDARD, Difficulty::Easy, Enemy::Witch,
         "Location: \nMode: Standard\nDifficulty: Easy"},
    };
    // The text is built from GameState alone, so no scene has to be loaded for these cases.
    for (const Case& c : cases) {
        GameState::level = c.level;
        GameState::mode = c.mode;
        GameState::difficulty = c.difficulty;
        GameState::enemy = c.enemy;
        EXPECT_EQ(game::ScoreDetails::Describe(), c.text);
    }
    // Once more through the real scene, to show that its label receives the same text.
    Win(Round{});
    EXPECT_EQ(engine::GameObject::Find("ScoreDetails")->GetComponent<engine::Text>()->text,
              "Location: Mansion\nMode: Standard\nDifficulty: Normal");
}

TEST_F(WinScreen, StarsFillByTheHighestDifficultyWon) {
    engine::GameObject& entry = engine::GameObject::Create("Chapter");
    // Filled before the component is added, so the empty image below proves that the component
    // clears it.
    entry.AddComponent<engine::Image>().fillAmount = 1.0f;
    auto& stars = entry.AddComponent<game::StarsForLevelCompletion>();
    EXPECT_EQ(entry.GetComponent<engine::Image>()->fillAmount, 0.0f) << "starts empty";
    struct Case {
        Difficulty difficulty;
        float fill;
    };
    // The steps are not even, so the values cannot be computed from the number of the difficulty.
    // A number outside the enumeration gives 0, and as it follows the full 1.0 of Nightmare this
    // also shows that no old value is kept.
    for (Case c : {Case{Difficulty::Casual, 0.35f}, Case{Difficulty::Easy, 0.5f},
                   Case{Difficulty::Normal, 0.65f}, Case{Difficulty::Hard, 0.842f},
                   Case{Difficulty::Nightmare, 1.0f}, Case{static_cast<Difficulty>(9), 0.0f}}) {
        stars.SetHighestDifficultyCompleted(c.difficulty);
        EXPECT_FLOAT_EQ(entry.GetComponent<engine::Image>()->fillAmount, c.fill);
    }
    stars.SetLevelNotCompleted();
    EXPECT_EQ(entry.GetComponent<engine::Image>()->fillAmount, 0.0f);

    engine::GameObject& window = engine::GameObject::Create("StarsHelp");
    // Switched off first, so that showing it is a visible change.
    window.SetActive(false);
    auto& description =
        engine::GameObject::Create("StarsButton").AddComponent<game::StarDescriptionWindow>();
    // The component opens and closes whatever window is assigned here, so this has to come before
    // ShowWindow.
    description.starDescriptionWindow = &window;
    description.ShowWindow();
    EXPECT_TRUE(window.activeSelf());
    description.CloseWindow();
    EXPECT_FALSE(window.activeSelf());
}

}  // namespace
