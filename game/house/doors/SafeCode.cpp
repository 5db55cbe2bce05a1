/*
 * Tapping a scrap posts the message Safe counts, starts the collecting animation, then switches
 * the scrap off last.
 */
#include "game/house/doors/SafeCode.h"

#include "engine/core/GameObject.h"
#include "game/core/Messenger.h"

namespace game {

void SafeCode::Clicked() {
    Messenger::post(Messages::SAFE_CODE_FOUND);
    Messenger::post(Messages::START_COLLECTIBLE_ANIMATION, static_cast<Interactable*>(this));
    InteractionEnd();
    gameObject().SetActive(false);
}

}  // namespace game
