#pragma once

#include <string>

namespace game {

// The rules that lead from a round's end to the next scene and back into a round.
class ResultScenesFlow {
public:
    // After the level: "Win" when the round was left through the door; "MenuLoader" (clearing
    // the flag) when the player quit to the menu; "Over" otherwise.
    static const char* SceneAfterPostGameAd();
    // "01:15" for 75.4 s: whole minutes and seconds, two digits each.
    static std::string FormatRoundTime(float seconds);
    // Play again: the same choice of round, from the scene before the level.
    static void PlayAgain();
};

}  // namespace game
