/*
 * Runs a writer process again and again on one directory, ends it with SIGKILL after a random
 * number of reports and a random pause, then opens in this process what it left on disk. The
 * highest step number read from the writer, `committed`, links the rounds: it tells the next
 * writer where to resume and sets what the checks may demand. The kill, the wait and the reading
 * of leftover lines must all come before the stores are opened, because the checks need the final
 * value.
 */
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/services/FreeCoinsCooldown.h"
#include "game/services/GameProfile.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/safety/ChildProcess.h"

namespace {

using storage_test::TemporaryDirectory;

// A writer reporting to the profile and starting the free-coins cool-down is killed at random
// moments; after every kill the profile reads as a profile, keeps every step it reported, and
// the cool-down is the one of the last reported step or the step under way.
TEST(ProfileKillTest, TheProfileAndTheCoolDownSurviveSigkill) {
    TemporaryDirectory directory;
    std::mt19937 random(20261230);
    // -1 stands for nothing reported yet, so the first writer starts at step 0 and the checks that
    // need a finished step are skipped.
    std::int64_t committed = -1;
    constexpr int kKills = 60;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1) + ", committed step " +
                     std::to_string(committed));
        {
            safety::ChildProcess writer(
                {NOKTHAR_PROFILE_WRITER, directory.path().string(), std::to_string(committed + 1)});
            const int reportsBeforeKill = std::uniform_int_distribution<int>(0, 8)(random);
            for (int seen = 0; seen < reportsBeforeKill; ++seen) {
                const auto line = writer.ReadLine();
                ASSERT_TRUE(line) << "the writer ended by itself";
                committed = std::stoll(*line);
            }
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
            writer.Kill();
            const int status = writer.Wait();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            // Lines written before the kill may still be unread. Skipping them would leave
            // `committed` too low, and the cool-down could then seem more than one step ahead.
            while (const auto line = writer.ReadLine())
                committed = std::stoll(*line);
        }
        ASSERT_TRUE(
            storage_test::FilesStartingWith(directory.path(), "profile.json.damaged").empty());
        const game::GameProfile profile(directory.path());
        for (std::int64_t step = 0; step <= committed; ++step)
            ASSERT_TRUE(profile.UnlockedAt("STEP_" + std::to_string(step))) << step;
        if (committed >= 0) {
            ASSERT_TRUE(profile.signedIn());
            const auto* board = profile.FindBoard("LEADERBOARD_ENDLESS");
            ASSERT_NE(board, nullptr);
            // The writer may have stored the next score without reporting it, so the best may
            // exceed `committed`.
            ASSERT_GE(*board->best, committed);
        }
        ASSERT_TRUE(engine::Preferences::Open(directory.path()));
        const auto stored = game::FreeCoinsCooldown::Stored();
        engine::Preferences::Close();
        if (committed >= 0) {
            ASSERT_TRUE(stored);
            // The cast drops the minutes: step 7 is stored as 7 h 5 min and gives 7, while an
            // unreported step 8 gives 8.
            const auto hours = std::chrono::duration_cast<std::chrono::hours>(
                                   *stored - game::FreeCoinsCooldown::Clock::time_point{})
                                   .count();
            // Started at step hours plus the 5 min interval.
            ASSERT_TRUE(hours == committed || hours == committed + 1) << hours;
        }
    }
    EXPECT_GT(committed, 0) << "the writer never got a step done";
}

}  // namespace
