/*
 * Decides which bag brings a thought and which look brings a whisper, using per-round counters.
 */
#include "game/results/journal/JournalLevel.h"

#include <algorithm>

namespace game {

std::optional<JournalData> JournalLevel::BagFound() {
    if (Finished())
        return std::nullopt;
    ++bagsFound;
    if (bagsFound % kBagsPerThought != 0)
        return std::nullopt;
    const int thoughts = std::min(kThoughts, static_cast<int>(items.size()));
    // Moves on even when the thought is already unlocked, so its turn passes in silence: bag 2
    // takes item 0, bag 4 item 1, bag 20 item 9.
    const int index = playerLinesSpoken++;
    if (index >= thoughts || items[index].IsUnlocked())
        return std::nullopt;
    return items[index];
}

std::optional<JournalData> JournalEnemy::VisionUsed() {
    if (Finished())
        return std::nullopt;
    ++numberOfGhostVisionsUsed;
    if (numberOfGhostVisionsUsed % 2 == 0 ||
        lastGhostVisionLines >= static_cast<int>(dialogues.size()))
        return std::nullopt;
    const JournalData line = dialogues[lastGhostVisionLines++];
    if (line.IsUnlocked())
        return std::nullopt;
    currentLines = line;
    return line;
}

}  // namespace game
