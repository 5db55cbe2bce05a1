/*
 * Stores one entry's unlocked state as a bool in the preferences; reading and writing share KeyOf,
 * so they can't drift apart.
 */
#include "game/house/doors/SafeJournalEntry.h"

#include "engine/audio/AudioManager.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/round/PlayerManager.h"

namespace game {

namespace {

std::string KeyOf(const std::string& entryName) {
    return std::string(PreferenceKeys::kJournalPrefix) + entryName;
}

}  // namespace

bool SafeJournalEntry::IsUnlocked() const {
    return PlayerPrefz::GetBool(KeyOf(entryName_));
}

// The bool is written before the message goes out, so an observer asking IsUnlocked gets true.
// Without a player only the sound is left out.
void SafeJournalEntry::Unlock() const {
    PlayerPrefz::SetBool(KeyOf(entryName_), true);
    Messenger::post(Messages::JOURNAL_ENTRY_UNLOCKED, entryName_);
    if (engine::GameObject* player = PlayerManager::Instance().Player())
        engine::AudioManager::Current().PlaySound3DAtTransform("fx", player->transform(),
                                                               kPaperVolume, "paper");
}

}  // namespace game
