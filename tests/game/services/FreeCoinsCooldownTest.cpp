/*
 * Checks that the wait between free coin videos lasts across a relaunch, and that a changed clock
 * or an unreadable stored value cannot prolong it without end. Tests pass their own time points
 * instead of waiting, and Relaunch reopens the stores and restores the wait from them.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/storage/Preferences.h"
#include "engine/storage/SecurePreferences.h"
#include "game/core/GameState.h"
#include "game/services/FreeCoinsCooldown.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::FreeCoinsCooldown;
using game::GameState;
using std::chrono::minutes;

class FreeCoinsCooldownTest : public ::testing::Test {
protected:
    FreeCoinsCooldownTest() {
        GameState::ResetToFreshLaunch();
        dataDir = nokthar_test::FreshDataDirectory("cooldown");
        engine::Preferences::Open(dataDir);
    }
    ~FreeCoinsCooldownTest() override { engine::Preferences::Close(); }
    // Closes the stores and opens them as the next launch, `later` after `start`.
    void Relaunch(FreeCoinsCooldown::Clock::time_point at) {
        engine::Preferences::Close();
        GameState::ResetToFreshLaunch();
        // An already expired time is planted in memory, so an offer that is not ready after
        // Restore owes that to the stored value and not to leftover state.
        GameState::nextFreeCoinsAdTime = at - std::chrono::seconds(10);
        ASSERT_TRUE(engine::Preferences::Open(dataDir));
        FreeCoinsCooldown::Restore(at);
    }

    std::filesystem::path dataDir;
    const FreeCoinsCooldown::Clock::time_point start =
        FreeCoinsCooldown::Clock::time_point(std::chrono::hours(500000));
};

// A relaunch so long after a watched video, with the default 5 min interval.
struct Relaunched {
    minutes after;
    bool ready;
};

TEST_F(FreeCoinsCooldownTest, ARelaunchKeepsTheCoolDownOfTheLastVideo) {
    // The end of the interval is inclusive: at exactly 5 minutes the offer is ready again.
    for (const Relaunched c : {Relaunched{minutes(1), false}, Relaunched{minutes(4), false},
                               Relaunched{minutes(5), true}, Relaunched{minutes(90), true}}) {
        SCOPED_TRACE(c.after.count());
        FreeCoinsCooldown::Start(start);
        EXPECT_FALSE(FreeCoinsCooldown::Ready(start + minutes(1)));
        Relaunch(start + c.after);
        EXPECT_EQ(FreeCoinsCooldown::Ready(start + c.after), c.ready);
    }
}

TEST_F(FreeCoinsCooldownTest, AClockSetBackOrAnEditedValueCannotLockTheOfferForGood) {
    FreeCoinsCooldown::Start(start);
    // With the clock a year back, the stored end lies a year and 5 minutes ahead. Restore must
    // shorten that, as the offer is expected 5 minutes after the relaunch.
    Relaunch(start - std::chrono::hours(24 * 365));
    EXPECT_TRUE(FreeCoinsCooldown::Ready(start - std::chrono::hours(24 * 365) + minutes(5)));
    engine::SecurePreferences::SetString("NEXT_VIDEO", "soon");
    Relaunch(start);
    EXPECT_TRUE(FreeCoinsCooldown::Ready(start));
}

}  // namespace
