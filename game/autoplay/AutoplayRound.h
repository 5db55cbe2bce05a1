#pragma once

#include <string>
#include <string_view>

#include "game/autoplay/AutoplayStats.h"

namespace game {

enum class RoundOutcome { Won, Lost, TimedOut };

std::string_view ToString(RoundOutcome outcome);

// One played round as the autoplay player saw it.
struct AutoplayRound {
    int number = 0;  ///< from 1
    RoundOutcome outcome = RoundOutcome::Lost;
    float seconds = 0.0f;  ///< from the level's first frame to its end [s]
    AutoplayStats stats;
    std::string endedIn;  ///< the scene that followed the level; empty when timed out
    int coinsPaid = 0;    ///< the balance's growth from the round's start to its result screen

    // How a round that left the level ended: through the exit door onto the win or outro
    // screens (or the advert before them) is a win, anything else a loss.
    static RoundOutcome OutcomeOf(std::string_view nextScene, const AutoplayStats& stats);
};

}  // namespace game
