/*
 * Gathers one frame's dialog keys into a plain value for a box to act on.
 */
#include "game/ui/DialogInput.h"

#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/ui/EventSystem.h"
#include "game/round/InputActions.h"

namespace game {

DialogInput DialogInput::ThisFrame() {
    DialogInput input;
    input.escape = engine::Input::GetKeyDown(engine::Key::Escape);
    // Escape is read before this return, so it still counts when a submit was spent.
    if (engine::EventSystem::Current().SubmittedThisFrame())
        return input;
    if (const engine::InputMap* map = engine::InputMap::Active()) {
        input.accept = map->GetButtonDown(InputActions::Accept);
        input.decline = map->GetButtonDown(InputActions::Decline);
    }
    return input;
}

}  // namespace game
