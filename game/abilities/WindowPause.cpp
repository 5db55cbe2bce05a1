/*
 * Freezes and frees the player for a window by writing the player's pause value, along with
 * messages that switch input off and on.
 */
#include "game/abilities/WindowPause.h"

#include "engine/character/FirstPersonEventHandler.h"
#include "game/core/Messenger.h"
#include "game/round/MouseManager.h"
#include "game/round/PlayerManager.h"

namespace game {

bool WindowPause::IsPaused() const {
    engine::FirstPersonEventHandler* player = PlayerManager::Instance().PlayerHandler();
    // With no player handler it counts as not paused; PauseOn and PauseOff then still post their
    // input messages.
    return player && player->pause();
}

void WindowPause::PauseOn() {
    Messenger::post(Messages::INPUT_OFF);
    MouseManager::Instance();
    if (engine::FirstPersonEventHandler* player = PlayerManager::Instance().PlayerHandler())
        player->SetPause(true);
}

void WindowPause::PauseOff() {
    MouseManager::Instance();
    if (engine::FirstPersonEventHandler* player = PlayerManager::Instance().PlayerHandler())
        player->SetPause(false);
    Messenger::post(Messages::INPUT_ON);
}

}  // namespace game
