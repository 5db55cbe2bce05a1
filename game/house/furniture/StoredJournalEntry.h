#pragma once

#include <string>

#include "game/house/furniture/FurnitureJournalEntry.h"

namespace game {

// A journal entry kept where the journal keeps it: "journal_<ENTRY>" as a bool in the plain
// preferences. Unlocking tells the journal (JOURNAL_ENTRY_UNLOCKED with the entry's name) and
// rustles paper at the player.
class StoredJournalEntry : public FurnitureJournalEntry {
public:
    static constexpr float kPaperVolume = 0.5f;  ///< of the unlock rustle [0..1]

    // `entryName` is the entry's id name ("SUITCASE"); its title is the term "<ENTRY>_short".
    explicit StoredJournalEntry(std::string entryName);

    bool IsUnlocked() const override;
    void Unlock() override;
    std::string GetShortText() const override;

    const std::string& entryName() const { return entryName_; }
    std::string PreferenceKey() const;

private:
    std::string entryName_;
};

}  // namespace game
