/*
 * Blocks taps on the lid while it moves, and hands over the note and the item at the tap itself,
 * not at the end of the movement.
 */
#include "game/house/furniture/Freezer.h"

#include "engine/physics/Collider.h"
#include "game/core/Messenger.h"
#include "game/results/journal/JournalData.h"

namespace game {

void Freezer::MovementBegins() {
    if (engine::Collider* collider = furnitureCollider.Get())
        collider->SetEnabled(false);
    PlayAtFurniture(soundGroupName);
}

void Freezer::MovementEnds() {
    if (engine::Collider* collider = furnitureCollider.Get())
        collider->SetEnabled(true);
}

void Freezer::AfterTap() {
    // Once unlocked, the entry is skipped, so later taps show no text.
    if (journalEntry && !journalEntry->IsUnlocked()) {
        journalEntry->Unlock();
        Messenger::post(Messages::FEEDBACK_LABEL, journalEntry->GetShortText());
        PlayAtFurniture("fx", "paper");
    }
    TapCollectible();
}

}  // namespace game
