/*
 * Runs a table of situations through FrameRateFor. A player's cap replaces the game's target, 60
 * stands in when neither is set, losing focus limits the result to 30, and minimising gives 10
 * even with focus.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/FramePacer.h"

namespace {

using engine::FrameRateFor;
using engine::FrameRateSettings;

struct FrameRateCase {
    const char* what;
    // Empty means the player made no choice, which differs from 0.
    std::optional<int> playerCap;  ///< [Hz], 0 = unlimited
    int gameTarget;                ///< [Hz], -1 = none
    bool focused;
    bool minimised;
    int expected;  ///< [Hz], 0 = unlimited
};

TEST(FrameRateTest, ThePlayersCapTheGamesTargetFocusAndMinimisingDecide) {
    // Since 0 means unlimited, a plain minimum of 0 and 30 would wrongly keep 0; the unfocused
    // unlimited row expects 30.
    const FrameRateCase cases[] = {
        {"the player's 30", 30, 60, true, false, 30},
        {"the player's 120 over the game's 60", 120, 60, true, false, 120},
        {"unlimited", 0, 60, true, false, 0},
        {"no choice: the game's menu target", std::nullopt, 60, true, false, 60},
        {"no choice and no target", std::nullopt, -1, true, false, 60},
        {"unfocused drops", 120, 60, false, false, 30},
        {"unfocused unlimited drops", 0, -1, false, false, 30},
        {"unfocused never raises", 30, 60, false, false, 30},
        {"minimised drops further", 120, 60, false, true, 10},
        {"minimised while focused", 0, 60, true, true, 10},
    };
    for (const FrameRateCase& c : cases) {
        FrameRateSettings settings;
        settings.cap = c.playerCap;
        EXPECT_EQ(FrameRateFor(settings, c.gameTarget, c.focused, c.minimised), c.expected)
            << c.what;
    }
}

}  // namespace
