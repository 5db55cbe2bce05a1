/*
 * Ties one journal entry to a stored flag: reading and unlocking both go through the key
 * PreferenceKey() builds, so they cannot disagree on where it is kept.
 */
#include "game/house/furniture/StoredJournalEntry.h"

#include <utility>

#include "engine/audio/AudioManager.h"
#include "engine/text/Localization.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/round/PlayerManager.h"

namespace game {

StoredJournalEntry::StoredJournalEntry(std::string entryName) : entryName_(std::move(entryName)) {}

std::string StoredJournalEntry::PreferenceKey() const {
    return std::string(PreferenceKeys::kJournalPrefix) + entryName_;
}

bool StoredJournalEntry::IsUnlocked() const {
    return PlayerPrefz::GetBool(PreferenceKey());
}

void StoredJournalEntry::Unlock() {
    // Stored before the message goes out, so an observer that asks IsUnlocked() already reads
    // true. Nothing here tests for an earlier unlock: a second call posts and rustles again, so
    // callers check first.
    PlayerPrefz::SetBool(PreferenceKey(), true);
    Messenger::post(Messages::JOURNAL_ENTRY_UNLOCKED, entryName_);
    if (engine::GameObject* player = PlayerManager::Instance().Player())
        engine::AudioManager::Current().PlaySound3DAtTransform("fx", player->transform(),
                                                               kPaperVolume, "paper");
}

std::string StoredJournalEntry::GetShortText() const {
    return engine::Tr(entryName_ + "_short");
}

}  // namespace game
