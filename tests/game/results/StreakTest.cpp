/*
 * Tests the daily streak reward in two layers. The calendar tests pass dates and a streak count
 * straight to StreakCalendar and need no running game. The menu tests install the whole game, open
 * the menu scene and tap its buttons through the input queue, then read coins, preferences and
 * labels. StreakManager::today is replaced there by a function that returns the fixture's own
 * date, so a test can move to the next day by assigning a field.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/core/PreferenceKeys.h"
#include "game/results/StreakCalendar.h"
#include "game/results/StreakManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::StreakCalendar;
using Day = StreakCalendar::Day;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// Does no checking of its own, so the caller has to pass a real date.
constexpr Day kDay(int y, unsigned m, unsigned d) {
    return Day{year(y), month(m), day(d)};
}

// --- the calendar ------------------------------------------------------------------------

TEST(StreakCalendarTest, ReadsTheIsoAndTheOlderFormAndRefusesTheRest) {
    EXPECT_EQ(StreakCalendar::Parse("2026-12-30"), kDay(2026, 12, 30));
    EXPECT_EQ(StreakCalendar::Parse("12/30/2026 18:04:11"), kDay(2026, 12, 30));
    // The older form puts the month first, so "30/12/2026" fails on month 30. A well-formed text
    // with an impossible day such as February 30 is refused too, and so is a valid date with a
    // character left over.
    for (const char* bad :
         {"", "2026-13-01", "2026-02-30", "30/12/2026 18:04:11", "2026-12-30x", "yesterday"})
        EXPECT_FALSE(StreakCalendar::Parse(bad)) << bad;
    EXPECT_EQ(StreakCalendar::Format(kDay(2027, 1, 2)), "2027-01-02");
}

// One claim: the day it is made, the day of the last claim (empty if there was none) and the
// streak before it, then the expected result. The amount is filled in even when nothing is paid,
// so a caller has to look at pays before adding it.
struct ClaimCase {
    const char* name;
    Day today;
    std::optional<Day> last;
    int streak;
    bool pays;
    int newStreak;
    int amount;  ///< [coins] with 50 daily and 300 weekly
};

class StreakClaimTest : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(StreakClaimTest, PaysWhatTheDayCalls) {
    const ClaimCase& c = GetParam();
    const StreakCalendar::Claim claim = StreakCalendar::ClaimOn(c.today, c.last, c.streak, 50, 300);
    EXPECT_EQ(claim.pays, c.pays);
    EXPECT_EQ(claim.streak, c.newStreak);
    EXPECT_EQ(claim.amount, c.amount);
}

// The day after the last claim raises the streak, also across a month or year end; a missed day
// sets it back to 1. The new count picks the amount: 6 becomes 7 and pays 300, 7 becomes 8 and
// pays 50, 13 becomes 14 and pays 300. The same day or an earlier one keeps the streak and pays
// nothing. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Days, StreakClaimTest,
    ::testing::Values(
        ClaimCase{"FirstEver", kDay(2026, 12, 30), std::nullopt, 1, true, 1, 50},
        ClaimCase{"SecondDay", kDay(2026, 12, 31), kDay(2026, 12, 30), 1, true, 2, 50},
        ClaimCase{"SeventhDayPaysTheWeekly", kDay(2026, 12, 31), kDay(2026, 12, 30), 6, true, 7,
                  300},
        ClaimCase{"EighthDayIsDailyAgain", kDay(2026, 12, 31), kDay(2026, 12, 30), 7, true, 8, 50},
        ClaimCase{"FourteenthDay", kDay(2026, 12, 31), kDay(2026, 12, 30), 13, true, 14, 300},
        ClaimCase{"NewYearFollowsNewYearsEve", kDay(2027, 1, 1), kDay(2026, 12, 31), 3, true, 4,
                  50},
        ClaimCase{"MarchFollowsFebruary", kDay(2027, 3, 1), kDay(2027, 2, 28), 2, true, 3, 50},
        ClaimCase{"AMissedDayStartsOver", kDay(2027, 1, 2), kDay(2026, 12, 31), 5, true, 1, 50},
        ClaimCase{"TwiceADayPaysOnce", kDay(2026, 12, 30), kDay(2026, 12, 30), 3, false, 3, 50},
        ClaimCase{"AClockWoundBackPaysNothing", kDay(2026, 12, 29), kDay(2026, 12, 30), 3, false, 3,
                  50}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the menu ----------------------------------------------------------------------------

// The game's own menu, opened as a launch opens it, on a calendar the test turns.
class StreakMenuTest : public ::testing::Test {
protected:
    StreakMenuTest() {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        engine::Application::SetScreenSize(1280, 720);
        // Captures the fixture, not the date, so a later change of todayIs is seen at the next
        // call.
        game::StreakManager::today = [this] { return todayIs; };
    }
    ~StreakMenuTest() override {
        // The replaced function points into this fixture and would dangle after the test, so the
        // real one is put back. The game is shut down here in the body, while the runtime member
        // still exists.
        game::StreakManager::today = &StreakCalendar::Today;
        game::ShutdownGame();
    }

    void OpenMenu() {
        runtime.scenes().LoadSceneNow(game::MyScenes::MENU);
        runtime.StepFrames(2);
        // Looked up again on each opening, because loading the menu builds new objects and the old
        // pointer belongs to the previous scene.
        streak = engine::GameObject::Find("Streak")->GetComponent<game::StreakManager>();
        ASSERT_NE(streak, nullptr);
    }
    void Tap(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        // Aims at the centre of the object on the screen and sends finger events instead of
        // calling the handler, so the button must really be reachable by touch. Both events are
        // queued before the frames that process them.
        const glm::vec2 at = object->GetComponent<engine::RectTransform>()->screenRect().center();
        engine::Input::QueueFingerDown(1, at);
        engine::Input::QueueFingerUp(1, at);
        runtime.StepFrames(2);
    }
    int Coins() const { return engine::SecurePreferences::GetInt(game::PreferenceKeys::kCoins, 0); }
    std::string Shown() const { return streak->rewardLabel->text; }
    // An object that does not exist counts as not visible, and so does one whose parent is
    // switched off.
    bool Visible(const char* name) const {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }

    // Members are destroyed in reverse order, so the runtime goes before the data directory it was
    // installed with.
    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data{"streak"};
    engine::Runtime runtime;
    Day todayIs = kDay(2026, 12, 30);
    game::StreakManager* streak = nullptr;
};

TEST_F(StreakMenuTest, TheFirstClaimPaysOnceADayAndTheNextDayGoesOn) {
    OpenMenu();
    EXPECT_TRUE(streak->IsBlinking()) << "a reward waits";
    EXPECT_FALSE(game::GameState::firstRun) << "the menu ends the first session";
    // Taken once the menu is open, so that the differences below come from the claims alone.
    const int before = Coins();
    Tap("StreakButton");
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_EQ(engine::Preferences::GetInt(game::PreferenceKeys::kStreak), 1);
    EXPECT_EQ(engine::Preferences::GetString(game::PreferenceKeys::kLastTimePlay), "2026-12-30");
    EXPECT_FALSE(streak->IsBlinking());
    runtime.StepFrames(60);
    EXPECT_EQ(Shown(), "50") << "the label counted up";

    Tap("StreakClose");
    // The stored date is now today, so this tap shows the panel for a reward already taken and
    // offers no doubling.
    Tap("StreakButton");
    EXPECT_EQ(Coins(), before + 50) << "twice a day pays once";
    EXPECT_TRUE(Visible("StreakTaken"));
    EXPECT_FALSE(Visible("StreakDouble"));

    // One day later the streak goes from 1 to 2 and another 50 is paid, 100 since the start.
    todayIs = kDay(2026, 12, 31);
    OpenMenu();
    EXPECT_TRUE(streak->IsBlinking());
    Tap("StreakButton");
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(streak->streakCounter, 2);
    EXPECT_EQ(streak->streakCounterLabelInMenu->text, "2");
}

TEST_F(StreakMenuTest, WithoutInternetNothingIsPaidAndTheIconKeepsBlinking) {
    OpenMenu();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    const int before = Coins();
    Tap("StreakButton");
    // Put back right after the tap, since the setting belongs to the application and not to this
    // menu.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(Visible("StreakNoInternet"));
    EXPECT_TRUE(streak->IsBlinking());
    // No claim date was stored, so the reward of this day is still open once the connection
    // returns.
    EXPECT_FALSE(engine::Preferences::HasKey(game::PreferenceKeys::kLastTimePlay));
}

TEST_F(StreakMenuTest, AVideoDoublesAWeeklyRewardAndAFailedOneChangesNothing) {
    // Must be stored before the menu opens. Six days and a last claim on December 29 make today,
    // December 30, the seventh day, which pays the weekly 300.
    engine::Preferences::SetInt(game::PreferenceKeys::kStreak, 6);
    engine::Preferences::SetString(game::PreferenceKeys::kLastTimePlay, "12/29/2026 21:00:00");
    testsupport::FakeAds ads;
    OpenMenu();
    const int before = Coins();
    Tap("StreakButton");
    EXPECT_EQ(Coins(), before + 300) << "the seventh day, read from the older date form";
    runtime.StepFrames(120);

    Tap("StreakDouble");
    // A failed video leaves the offer in place, which the second tap relies on.
    ads.Finish(false);
    EXPECT_EQ(Coins(), before + 300);
    Tap("StreakDouble");
    ads.Finish(true);
    // The video adds the amount of the claim once more: 300 + 300 gives 600.
    EXPECT_EQ(Coins(), before + 600);
    runtime.StepFrames(120);  // 31 values, 0.05 s apart
    EXPECT_EQ(Shown(), "600");
    EXPECT_FALSE(Visible("StreakDouble"));
}

}  // namespace
