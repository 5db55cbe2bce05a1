#pragma once

#include <string_view>

namespace game {

// What the HUD's objective line tells the player: "3/6" is three bags of six, a lone "7" is
// the endless count, and any other words are the call to find the exit.
struct AutoplayObjective {
    int bagsCollected = -1;  ///< -1 while the line says nothing
    int bagsToCollect = -1;  ///< -1 when the line shows no goal
    bool escapeOpen = false;

    static AutoplayObjective Read(std::string_view line);
};

}  // namespace game
