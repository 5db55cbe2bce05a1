#pragma once

#include <string>
#include <utility>

namespace game {

// The journal entry the safe unlocks, kept where the journal keeps its entries: the bool
// "journal_<ENTRY>" in the plain preferences. Unlocking tells the journal by message and
// rustles paper at the player.
class SafeJournalEntry {
public:
    static constexpr float kPaperVolume = 0.5f;  ///< of the unlock rustle [0..1]

    explicit SafeJournalEntry(std::string entryName = "SAFE_CODE")
        : entryName_(std::move(entryName)) {}

    const std::string& entryName() const { return entryName_; }
    bool IsUnlocked() const;
    void Unlock() const;

private:
    std::string entryName_;
};

}  // namespace game
