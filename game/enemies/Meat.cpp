/*
 * Turns a tap on a piece into messages for the counter and the animation, then plays a sound and
 * hides the piece.
 */
#include "game/enemies/Meat.h"

#include "engine/audio/AudioManager.h"
#include "game/core/Messenger.h"

namespace game {

void Meat::Clicked() {
    // A piece the dog has noticed stays put; the tap merely ends.
    if (canBeCollected) {
        Messenger::post(Messages::MEAT_COLLECTED);
        Messenger::post(Messages::START_COLLECTIBLE_ANIMATION, static_cast<Interactable*>(this));
        engine::AudioManager::Current().PlaySound3DAtVector3("DogFx", transform().position(), 1.0f,
                                                             "meatCollect");
        if (engine::GameObject* piece = parent.Get())
            piece->SetActive(false);
    }
    InteractionEnd();
}

}  // namespace game
