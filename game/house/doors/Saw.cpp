/*
 * Tapping the saw posts SAW_FOUND, which SecretRoomDoor observes to let the planks be cut, then
 * plays the animation, sound and text before the saw is switched off.
 */
#include "game/house/doors/Saw.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "game/core/Messenger.h"

namespace game {

void Saw::Clicked() {
    Messenger::post(Messages::SAW_FOUND);
    Messenger::post(Messages::START_COLLECTIBLE_ANIMATION, static_cast<Interactable*>(this));
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "teleportJump");
    Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr("ThisSawMight"));
    InteractionEnd();
    gameObject().SetActive(false);
}

}  // namespace game
