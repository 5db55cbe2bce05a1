/*
 * Unlocks the suitcase's entry and posts its short text on the tap that finds it locked; later
 * taps skip both.
 */
#include "game/house/furniture/Suitcase.h"

#include "game/core/Messenger.h"
#include "game/results/journal/JournalData.h"

namespace game {

void Suitcase::BeforeMovement() {
    if (!suitcase || suitcase->IsUnlocked())
        return;
    suitcase->Unlock();
    Messenger::post(Messages::FEEDBACK_LABEL, suitcase->GetShortText());
}

}  // namespace game
