#pragma once

#include <optional>
#include <vector>

#include "game/core/Enemy.h"
#include "game/core/Level.h"
#include "game/results/journal/JournalData.h"

namespace game {

// A level's entries in the journal's order; the first ten are the player's thoughts, one at
// every second bag up to the twentieth. The counters are the round's.
struct JournalLevel {
    static constexpr int kThoughts = 10;        ///< the first items are thoughts [entries]
    static constexpr int kBagsPerThought = 2;   ///< a thought comes every this many bags
    static constexpr int kLastThoughtBag = 20;  ///< no thought after this bag [bags]

    Level levelId = Level::Mansion;
    std::vector<JournalData> items;

    // run-time counters, reset at each round start
    int bagsFound = 0;
    int playerLinesSpoken = 0;

    void Reset() { bagsFound = playerLinesSpoken = 0; }
    // Counts a bag; the thought to speak now when this bag is due one that is still locked.
    // A level with fewer thoughts than ten simply runs out.
    std::optional<JournalData> BagFound();
    bool Finished() const { return bagsFound >= kLastThoughtBag; }
};

// A monster's six whispered lines and the round's count of looks through its eyes.
struct JournalEnemy {
    static constexpr int kLastWhisperingUse =
        12;  ///< uses of the enemy view after this say nothing

    Enemy enemyId = Enemy::Krasue;
    std::vector<JournalData> dialogues;

    // run-time counters, reset at each round start
    int numberOfGhostVisionsUsed = 0;
    int lastGhostVisionLines = 0;
    std::optional<JournalData> currentLines;  ///< the line being spoken, waiting for its answer

    void Reset() {
        numberOfGhostVisionsUsed = lastGhostVisionLines = 0;
        currentLines.reset();
    }
    // Counts a look through the monster's eyes; the line to whisper now (the 1st, 3rd, 5th …
    // look takes the next line, and whispers it when it is still locked).
    std::optional<JournalData> VisionUsed();
    bool Finished() const { return numberOfGhostVisionsUsed >= kLastWhisperingUse; }
};

}  // namespace game
