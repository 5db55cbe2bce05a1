#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/UiTexture.h"
#include "game/core/JournalEntryId.h"

namespace game {

// One entry of the journal: its title and text (terms "<NAME>_short" and "<NAME>_long"), its
// picture (content/hud/journal/<NAME>.png) and its unlock, kept forever as the bool
// "journal_<NAME>" in the plain preferences.
class JournalData {
public:
    static constexpr float kPaperVolume = 0.5f;  ///< of the unlock rustle at the player [0..1]

    explicit JournalData(JournalEntryId id);
    // The entry a level file or a preference names ("SAFE_CODE"); nothing for an unknown name.
    static std::optional<JournalData> Find(std::string_view name);

    JournalEntryId entryId;
    std::string image;         ///< picture name for HudIcons: "journal/<NAME>"
    std::string shortContent;  ///< term of the title
    std::string longContent;   ///< term of the text

    bool IsUnlocked() const;
    // Stores the unlock, tells the journal (JOURNAL_ENTRY_UNLOCKED with the name) and rustles
    // paper at the player.
    void Unlock() const;
    // Stores the unlock only: the story chats file their entry without a sound.
    void SilentUnlock() const;
    // What story objects do on a tap: the title on the feedback line and the unlock, once ever.
    // True when it unlocked now.
    bool UnlockWithFeedback() const;

    std::string GetShortText() const;
    std::string GetLongText() const;
    const std::string& GetShortTranslationKey() const { return shortContent; }
    const std::string& GetLongTranslationKey() const { return longContent; }
    engine::UiSprite GetImage() const;
    JournalEntryId GetJournalId() const { return entryId; }
    std::string_view Name() const { return ToString(entryId); }
    std::string PreferenceKey() const;

    bool operator==(const JournalData& other) const { return entryId == other.entryId; }
};

}  // namespace game
