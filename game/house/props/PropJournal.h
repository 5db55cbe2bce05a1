#pragma once

#include <string>

namespace game {

// The journal as the props reach it: an entry (by its id name, "GLOBE") unlocked once and kept
// for every later round, its title shown as the feedback label the first time.
class PropJournal {
public:
    static bool IsUnlocked(const std::string& entry);
    // Unlocks `entry` and shows its title; false, and nothing shown, when it already was.
    static bool UnlockWithNote(const std::string& entry);
    // Unlocks `entry` without a note (the secret room: its reward is the room).
    static void Unlock(const std::string& entry);
};

}  // namespace game
