/*
 * Feeds HUD lines to AutoplayObjective::Read from a table and checks the two counts and the escape
 * flag that come back. Every row runs as a test of its own, so one misread line does not hide the
 * next. In the expected values -1 means the line gave no such number.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/autoplay/AutoplayObjective.h"

namespace {

struct Case {
    const char* line;
    int collected;
    int goal;
    bool escape;
};

class AutoplayObjectiveTest : public ::testing::TestWithParam<Case> {};

TEST_P(AutoplayObjectiveTest, ReadsTheHudLineAsAPersonWould) {
    const Case& c = GetParam();
    const game::AutoplayObjective read = game::AutoplayObjective::Read(c.line);
    EXPECT_EQ(read.bagsCollected, c.collected);
    EXPECT_EQ(read.bagsToCollect, c.goal);
    EXPECT_EQ(read.escapeOpen, c.escape);
}

// A blank line and a line of words both leave the counts at -1; only the escape flag tells them
// apart.
INSTANTIATE_TEST_SUITE_P(Lines, AutoplayObjectiveTest,
                         ::testing::Values(Case{"0/6", 0, 6, false}, Case{"12/20", 12, 20, false},
                                           Case{" 3/6 ", 3, 6, false},  // padding around the count
                                           Case{"7", 7, -1,
                                                false},  // the endless count has no goal
                                           Case{"", -1, -1, false}, Case{"   ", -1, -1, false},
                                           Case{"Find the exit and escape!", -1, -1, true},
                                           Case{"3/x", -1, -1, true},  // words, not a count
                                           Case{"/6", -1, -1, true}));

}  // namespace
