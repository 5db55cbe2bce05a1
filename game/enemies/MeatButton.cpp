/*
 * Turns a press into THROW_MEAT in dog rounds; MeatManager listens for it and decides whether
 * there is a piece to throw.
 */
#include "game/enemies/MeatButton.h"

#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/house/InteractionManager.h"
#include "game/round/InputActions.h"

namespace game {

void MeatButton::Awake() {
    if (GameState::enemy != Enemy::Dog) {
        isActive = false;
        gameObject().SetActive(false);
    }
}

void MeatButton::Start() {
    HideWhenGamePaused::Start();
    InteractionManager::SetActionMapping(
        this, [this] { TryToThrowMeat(); }, InputActions::ThrowMeat);
}

void MeatButton::OnDestroy() {
    // The mapped callback captures this object, so the mapping must not outlive it.
    InteractionManager::RemoveActionMapping(this, InputActions::ThrowMeat);
    HideWhenGamePaused::OnDestroy();
}

void MeatButton::TryToThrowMeat() {
    Messenger::post(Messages::THROW_MEAT);
}

}  // namespace game
