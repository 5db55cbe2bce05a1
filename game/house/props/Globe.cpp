/*
 * Triggers the spin on every tap, while the paper sound and the new material come only with the
 * tap that unlocks the journal entry.
 */
#include "game/house/props/Globe.h"

#include "engine/audio/AudioManager.h"
#include "game/house/props/PropJournal.h"

namespace game {

void Globe::Clicked() {
    if (anim)
        anim->SetTrigger(spinClip);
    if (PropJournal::UnlockWithNote(journalEntry)) {
        engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "paper");
        if (meshRenderer && materialAfterInteraction)
            meshRenderer->SetSharedMaterial(materialAfterInteraction);
    }
    InteractionEnd();
}

}  // namespace game
