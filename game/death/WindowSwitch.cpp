/*
 * Switches a window's drawing, input and selection together, and does nothing for a null window.
 */
#include "game/death/WindowSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace game {

void WindowSwitch::SetShown(engine::Canvas* window, bool shown) {
    if (!window)
        return;
    window->SetEnabled(shown);
    engine::GameObject& root = window->gameObject();
    if (auto* group = root.GetComponent<engine::CanvasGroup>()) {
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
    if (shown)
        return;
    // A selection on the root or below it is dropped, or keys would still reach the hidden
    // control. A selection in another window is kept.
    engine::EventSystem& events = engine::EventSystem::Current();
    if (engine::Selectable* selected = events.selected();
        selected && (&selected->gameObject() == &root || selected->gameObject().IsChildOf(root)))
        events.SetSelected(nullptr);
}

}  // namespace game
