/*
 * A tap announces the key, requests its animation and label and ends the interaction; the object
 * is deactivated last, once those calls are made.
 */
#include "game/house/doors/BasementKey.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "game/core/Messenger.h"

namespace game {

void BasementKey::Clicked() {
    Messenger::post(Messages::BASEMENT_KEY_FOUND);
    Messenger::post(Messages::START_COLLECTIBLE_ANIMATION, static_cast<Interactable*>(this));
    Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr("KeyFound"));
    InteractionEnd();
    gameObject().SetActive(false);
}

}  // namespace game
