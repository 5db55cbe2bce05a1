#pragma once

#include <string>

namespace game {

// The journal entry a piece of furniture hides (the note in a freezer, the papers in a
// suitcase): all that furniture asks of the journal.
class FurnitureJournalEntry {
public:
    virtual ~FurnitureJournalEntry() = default;

    virtual bool IsUnlocked() const = 0;
    virtual void Unlock() = 0;
    // The entry's title in the player's language, shown as the feedback label.
    virtual std::string GetShortText() const = 0;
};

}  // namespace game
