/*
 * Decides anew on each LateUpdate whether the cursor should be locked, and calls the engine only
 * when its present state differs. lockMouse and unlockMouse just flip released_ and apply it at
 * once. Pause, touch input and window focus are polled, so no other component has to report a
 * change in them.
 */
#include "game/round/MouseManager.h"

#include "engine/character/FirstPersonEventHandler.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "game/round/PlayerManager.h"

namespace game {

void MouseManager::Start() {
    if (!m_Player)
        m_Player = PlayerManager::Instance().PlayerHandler();
    if (!mouse)
        mouse = engine::FindObjectOfType<engine::FirstPersonInput>();
    Apply();
}

void MouseManager::LateUpdate() {
    Apply();
}

void MouseManager::OnDestroy() {
    engine::Input::SetCursorLocked(false);  // the next scene's menus need the pointer
    CustomSingleton<MouseManager>::OnDestroy();
}

void MouseManager::lockMouse() {
    released_ = false;
    Apply();
}

void MouseManager::unlockMouse() {
    released_ = true;
    Apply();
}

bool MouseManager::WantsMouseLook() const {
    if (released_ || engine::Input::touchIsInput() || !engine::Application::isFocused())
        return false;
    // With no player found the game counts as not paused, so the cursor can still be locked.
    const engine::FirstPersonEventHandler* player = m_Player.Get();
    return !(player && player->pause());
}

void MouseManager::Apply() {
    if (!m_Player)
        m_Player = PlayerManager::Instance().PlayerHandler();
    const bool wanted = WantsMouseLook();
    if (engine::Input::cursorLocked() != wanted)
        engine::Input::SetCursorLocked(wanted);
}

}  // namespace game
