/*
 * Names the outcomes and judges a finished round by the scene that came after the level, with the
 * player's stats to settle the unclear cases.
 */
#include "game/autoplay/AutoplayRound.h"

#include "game/core/MyScenes.h"

namespace game {

std::string_view ToString(RoundOutcome outcome) {
    switch (outcome) {
        case RoundOutcome::Won:
            return "won";
        case RoundOutcome::Lost:
            return "lost";
        case RoundOutcome::TimedOut:
            return "timed out";
    }
    return "?";
}

RoundOutcome AutoplayRound::OutcomeOf(std::string_view nextScene, const AutoplayStats& stats) {
    if (nextScene == MyScenes::WIN)
        return RoundOutcome::Won;
    // These scenes alone do not prove a win; leftThroughExit must be set too, while the win scene
    // needs no such backing.
    const bool afterTheDoor =
        nextScene == MyScenes::OUTRO || nextScene == MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL;
    return afterTheDoor && stats.leftThroughExit ? RoundOutcome::Won : RoundOutcome::Lost;
}

}  // namespace game
