/*
 * Sets the controller's paused state without going through PauseRelay::Write, so this path mutes
 * no sound; without a handler or controller the call does nothing.
 */
#include "game/round/PlayerStateManager.h"

#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "game/round/PlayerManager.h"

namespace game {

void PlayerStateManager::PauseStart() {
    SetPaused(true);
}

void PlayerStateManager::PauseStop() {
    SetPaused(false);
}

// PauseRelay::Read still sees this pause, as it asks the same handler's controller.
void PlayerStateManager::SetPaused(bool paused) {
    if (!playerHandler)
        playerHandler = PlayerManager::Instance().PlayerHandler();
    engine::FirstPersonEventHandler* handler = playerHandler.Get();
    if (engine::FirstPersonController* controller = handler ? handler->controller() : nullptr)
        controller->SetPaused(paused);
}

}  // namespace game
