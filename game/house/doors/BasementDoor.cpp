/*
 * Keeps the lock in place until the key-found message deactivates it; until then a tap only posts
 * a label and ends the interaction.
 */
#include "game/house/doors/BasementDoor.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "game/core/Messenger.h"

namespace game {

void BasementDoor::Start() {
    Messenger::addObserver(Messages::BASEMENT_KEY_FOUND, this, &BasementDoor::KeyFound);
}

void BasementDoor::OnDestroy() {
    // Undoes the subscription made in Start, so no message is sent to a destroyed lock.
    Messenger::removeObserver(Messages::BASEMENT_KEY_FOUND, this, &BasementDoor::KeyFound);
    Interactable::OnDestroy();
}

void BasementDoor::KeyFound() {
    gameObject().SetActive(false);
}

void BasementDoor::Clicked() {
    Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr("YouNeedToFindAKey"));
    InteractionEnd();
}

}  // namespace game
