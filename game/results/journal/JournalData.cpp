/*
 * Derives the strings of an entry from its id and keeps its unlock in the preferences. Objects
 * hold no unlocked state of their own, so separate copies with the same id agree.
 */
#include "game/results/journal/JournalData.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/round/HudIcons.h"
#include "game/round/PlayerManager.h"

namespace game {

JournalData::JournalData(JournalEntryId id)
    : entryId(id),
      image("journal/" + std::string(ToString(id))),
      shortContent(std::string(ToString(id)) + "_short"),
      longContent(std::string(ToString(id)) + "_long") {}

std::optional<JournalData> JournalData::Find(std::string_view name) {
    if (const std::optional<JournalEntryId> id = JournalEntryIdFromName(name))
        return JournalData(*id);
    return std::nullopt;
}

std::string JournalData::PreferenceKey() const {
    return std::string(PreferenceKeys::kJournalPrefix) + std::string(Name());
}

bool JournalData::IsUnlocked() const {
    return PlayerPrefz::GetBool(PreferenceKey());
}

void JournalData::SilentUnlock() const {
    PlayerPrefz::SetBool(PreferenceKey(), true);
}

// Does not check for an earlier unlock, so each call posts and rustles again; callers that want it
// once test IsUnlocked first. The preference is stored before the post so that observers asking
// IsUnlocked get true.
void JournalData::Unlock() const {
    SilentUnlock();
    Messenger::post(Messages::JOURNAL_ENTRY_UNLOCKED, std::string(Name()));
    // Without a player in the scene the entry is still filed, just silently.
    if (engine::GameObject* player = PlayerManager::Instance().Player())
        engine::AudioManager::Current().PlaySound3DAtTransform("fx", player->transform(),
                                                               kPaperVolume, "paper");
}

bool JournalData::UnlockWithFeedback() const {
    // Must come before Unlock, which would make this test true for a first find as well.
    if (IsUnlocked())
        return false;
    Messenger::post(Messages::FEEDBACK_LABEL, GetShortText());
    Unlock();
    return true;
}

std::string JournalData::GetShortText() const {
    return engine::Tr(shortContent);
}

std::string JournalData::GetLongText() const {
    return engine::Tr(longContent);
}

engine::UiSprite JournalData::GetImage() const {
    return HudIcons::Sprite(image);
}

}  // namespace game
