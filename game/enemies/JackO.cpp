/*
 * Answers a tap with a laugh and, on the School level, with the one-time unlocking of a journal
 * entry. Start asks the journal whether that has already happened, so the look agrees with it.
 */
#include "game/enemies/JackO.h"

#include <optional>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameState.h"
#include "game/core/Utils.h"
#include "game/results/journal/JournalData.h"

namespace game {

void JackO::Start() {
    const std::optional<JournalData> entry = JournalData::Find(journalEntry);
    // Off the School level the pumpkin looks spent from the start, whatever its entry says.
    if (GameState::level != Level::School || (entry && entry->IsUnlocked()))
        WearSpentLook();
}

void JackO::WearSpentLook() {
    if (!materialAfterInteraction)
        return;
    if (auto* renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>())
        renderer->SetSharedMaterial(materialAfterInteraction);
}

void JackO::Clicked() {
    if (GameState::level == Level::School) {
        const std::optional<JournalData> entry = JournalData::Find(journalEntry);
        if (entry && !entry->IsUnlocked()) {
            entry->Unlock();
            WearSpentLook();
        }
    }
    // A tap during the five seconds starts no second laugh, but still ends the interaction.
    if (!isPlaying)
        StartRoutine(Laugh());
    InteractionEnd();
}

engine::Routine JackO::Laugh() {
    isPlaying = true;
    engine::AudioManager::Current().PlaySound3DAtTransform("JackO", transform(), 1.0f);
    co_await Bibloteka::Utils::GetDelay(kLaughSeconds);
    isPlaying = false;
}

}  // namespace game
