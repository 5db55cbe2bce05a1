// Whole rounds of the shipped Mansion against the Krasue, played by the autoplay player through
// the real input. The win rates are printed (and recorded as test properties) for tuning.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "AutoplayRounds.h"
#include "tests/support/SanitizedBuild.h"

namespace {

using game::Difficulty;
using game::RoundOutcome;

constexpr float kRoundLimit = 600.0f;  ///< [s] of game time
// Enough rounds for a win rate; a sanitized build checks the same rules on fewer.
constexpr int kRounds = testsupport::kSanitizedBuild ? 2 : 6;

PlayedRounds PlayMansion(Difficulty difficulty, std::uint64_t seed, int rounds) {
    AutoplayWorld world("rounds-" + std::to_string(seed), seed);
    world.Choose(game::Level::Mansion, difficulty);
    PlayedRounds played = PlayRounds(world, rounds, kRoundLimit);
    for (const std::string& line : played.lines)
        std::printf("%s\n", line.c_str());
    std::printf("%s\n", played.report.Summary().c_str());
    return played;
}

void ExpectEveryRoundAccountedFor(const PlayedRounds& played, int rounds) {
    ASSERT_EQ(played.report.rounds().size(), static_cast<std::size_t>(rounds));
    for (const game::AutoplayRound& round : played.report.rounds()) {
        EXPECT_LE(round.seconds, kRoundLimit + 0.1f) << played.report.Line(round);
        if (round.outcome == RoundOutcome::Won) {
            // A win is the door with every bag, as the HUD counted them.
            EXPECT_TRUE(round.stats.leftThroughExit) << played.report.Line(round);
            EXPECT_GT(round.stats.bagsToCollect, 0) << played.report.Line(round);
            EXPECT_EQ(round.stats.bagsCollected, round.stats.bagsToCollect)
                << played.report.Line(round);
        }
    }
}

// Six rounds of one seed swing by two wins whenever anything new draws from the round's random
// numbers, so "most" is judged over three seeds.
TEST(AutoplayRoundsTest, OnCasualMostMansionRoundsAreWonThroughTheDoor) {
    // A sanitized build plays one seed's rounds to check that they end; the rate needs three.
    const std::vector<std::uint64_t> seeds = testsupport::kSanitizedBuild
                                                 ? std::vector<std::uint64_t>{11}
                                                 : std::vector<std::uint64_t>{11, 12, 13};
    double won = 0.0;
    std::string summaries;
    for (std::uint64_t seed : seeds) {
        const PlayedRounds played = PlayMansion(Difficulty::Casual, seed, kRounds);
        ExpectEveryRoundAccountedFor(played, kRounds);
        won += played.report.WinRate() * kRounds;
        summaries += played.report.Summary() + "\n";
    }
    const double winRate = won / (kRounds * static_cast<double>(seeds.size()));
    ::testing::Test::RecordProperty("casualWinRate", std::to_string(winRate));
    if (!testsupport::kSanitizedBuild) {
        EXPECT_GT(winRate, 0.5) << summaries;
    }
}

TEST(AutoplayRoundsTest, NormalMansionRoundsEndAndBagsAreTaken) {
    const PlayedRounds played = PlayMansion(Difficulty::Normal, 12, kRounds);
    ExpectEveryRoundAccountedFor(played, kRounds);
    ::testing::Test::RecordProperty("normalWinRate", std::to_string(played.report.WinRate()));
    int bags = 0;
    for (const game::AutoplayRound& round : played.report.rounds()) {
        EXPECT_EQ(round.stats.bagsToCollect, 20) << played.report.Line(round);
        bags += round.stats.bagsCollected;
    }
    EXPECT_GT(bags, kRounds) << played.report.Summary();
}

// The child half of the check below: plays one round and prints its line.
TEST(AutoplayRoundsTest, OneSeededRoundForTheRepeatCheck) {
    const char* seed = std::getenv("NOKTHAR_AUTOPLAY_REPEAT_SEED");
    if (!seed)
        GTEST_SKIP() << "run by TheSameSeedPrintsTheSameLinesTwice";
    PlayMansion(Difficulty::Casual, std::strtoull(seed, nullptr, 10), 1);
}

std::string LinesOfAChildRun(std::uint64_t seed) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "NOKTHAR_AUTOPLAY_REPEAT_SEED=" + std::to_string(seed) + " '" + self +
        "' --gtest_filter=" + "AutoplayRoundsTest.OneSeededRoundForTheRepeatCheck 2>/dev/null";
    std::string lines;
    if (FILE* child = popen(command.c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), child)) {
            const std::string line = buffer.data();
            if (line.rfind("round ", 0) == 0 || line.rfind("Mansion / ", 0) == 0)
                lines += line;
        }
        pclose(child);
    }
    return lines;
}

// Each run is a fresh process, as two runs of `nokthar --autoplay --seed N` are.
TEST(AutoplayRoundsTest, TheSameSeedPrintsTheSameLinesTwice) {
    const std::string first = LinesOfAChildRun(5);
    ASSERT_NE(first.find("round 1/1: "), std::string::npos) << first;
    EXPECT_EQ(LinesOfAChildRun(5), first);
}

}  // namespace
