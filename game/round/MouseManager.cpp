#include "game/round/MouseManager.h"

#include "engine/character/FirstPersonEventHandler.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "game/round/PlayerManager.h"

namespace game {

void MouseManager::Start() {
    if (!m_Player)
        m_Player = PlayerManager::Instance().PlayerHandler();
    if (!mouse)
        mouse = engine::FindObjectOfType<engine::FirstPersonInput>();
}

void MouseManager::lockMouse() {
    if (engine::Input::mouseAsTouch())
        return;
    engine::Input::SetCursorLocked(true);
}

void MouseManager::unlockMouse() {
    if (engine::Input::mouseAsTouch())
        return;
    engine::Input::SetCursorLocked(false);
}

}  // namespace game
