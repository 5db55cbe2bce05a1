/*
 * Feeds command lines to the launch option parser and checks the autoplay options it returns,
 * their defaults, and the refusal of bad counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/LaunchOptions.h"

namespace {

// Taken by value so the program name can go in front: element 0 stands where argv[0] would, and
// the real flags start at 1.
app::ParseOutcome Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "nokthar");
    return app::ParseLaunchOptions(static_cast<int>(arguments.size()), arguments.data(), "content");
}

TEST(AutoplayLaunchOptionsTest, TheAutoplayFlagsReachTheOptions) {
    const app::ParseOutcome parsed =
        Parse({"--headless", "--autoplay", "--level", "Mansion", "--difficulty", "Casual", "--seed",
               "9", "--rounds", "3", "--json", "--round-time-limit", "120"});
    // Fatal, because the checks below dereference the options.
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->autoplay);
    EXPECT_EQ(parsed.options->rounds, 3);
    EXPECT_TRUE(parsed.options->json);
    EXPECT_FLOAT_EQ(parsed.options->roundTimeLimit, 120.0f);
    EXPECT_EQ(parsed.options->seed, 9u);
}

TEST(AutoplayLaunchOptionsTest, WithoutTheFlagsNothingIsAutoplayed) {
    const app::ParseOutcome parsed = Parse({"--headless"});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->autoplay);
    EXPECT_EQ(parsed.options->rounds, 1);
    EXPECT_FALSE(parsed.options->json);
}

TEST(AutoplayLaunchOptionsTest, OutOfRangeCountsAreRefused) {
    // Zero rounds, a word and a zero time limit must each yield no options and a nonzero exit
    // code. The messages read elements 1 and 2, so a row needs at least three.
    for (const std::vector<const char*>& bad :
         {std::vector<const char*>{"--autoplay", "--rounds", "0"},
          std::vector<const char*>{"--autoplay", "--rounds", "many"},
          std::vector<const char*>{"--autoplay", "--round-time-limit", "0"}}) {
        const app::ParseOutcome parsed = Parse(bad);
        EXPECT_FALSE(parsed.options) << bad[1] << " " << bad[2];
        EXPECT_NE(parsed.exitCode, 0) << bad[1] << " " << bad[2];
    }
}

}  // namespace
