/*
 * Looks up an entry by id and hands the request to it; an unknown id reads as locked, and
 * unlocking it does nothing.
 */
#include "game/house/props/PropJournal.h"

#include <optional>

#include "game/results/journal/JournalData.h"

namespace game {

bool PropJournal::IsUnlocked(const std::string& entry) {
    const std::optional<JournalData> data = JournalData::Find(entry);
    return data && data->IsUnlocked();
}

bool PropJournal::UnlockWithNote(const std::string& entry) {
    const std::optional<JournalData> data = JournalData::Find(entry);
    return data && data->UnlockWithFeedback();
}

void PropJournal::Unlock(const std::string& entry) {
    if (const std::optional<JournalData> data = JournalData::Find(entry))
        data->Unlock();
}

}  // namespace game
