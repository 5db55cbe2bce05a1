#include "game/house/props/PropJournal.h"

#include "game/core/Messenger.h"
#include "game/house/furniture/StoredJournalEntry.h"

namespace game {

bool PropJournal::IsUnlocked(const std::string& entry) {
    return StoredJournalEntry(entry).IsUnlocked();
}

bool PropJournal::UnlockWithNote(const std::string& entry) {
    StoredJournalEntry stored(entry);
    if (entry.empty() || stored.IsUnlocked())
        return false;
    Messenger::post(Messages::FEEDBACK_LABEL, stored.GetShortText());
    stored.Unlock();
    return true;
}

}  // namespace game
