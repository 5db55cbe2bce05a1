/*
 * Hides and shows a group of HUD parts on two messages, pause and ghost vision, which share one
 * handler. Each part is optional and is skipped when its reference is empty.
 */
#include "game/round/HideWhenGamePaused.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"

namespace game {

void HideWhenGamePaused::Start() {
    // This replaces a button assigned beforehand; with no button on the object, the last step of
    // Hide is skipped.
    button = gameObject().GetComponent<engine::Button>();
    Messenger::addObserver(Messages::PAUSE, this, &HideWhenGamePaused::Hide);
    Messenger::addObserver(Messages::GHOST_VISION, this, &HideWhenGamePaused::Hide);
}

void HideWhenGamePaused::OnDestroy() {
    Messenger::removeObserver(Messages::PAUSE, this, &HideWhenGamePaused::Hide);
    Messenger::removeObserver(Messages::GHOST_VISION, this, &HideWhenGamePaused::Hide);
}

void HideWhenGamePaused::Hide(bool isPaused) {
    // With isActive false a "show" message is ignored, while a "hide" message still goes through.
    if (!isActive && !isPaused)
        return;
    const bool visible = !isPaused;
    if (engine::GameObject* shown = panel.Get())
        shown->SetActive(visible);
    for (const auto& image : images) {
        if (engine::Image* alive = image.Get())
            alive->SetEnabled(visible);
    }
    if (engine::Text* label = text.Get())
        label->SetEnabled(visible);
    engine::Button* sibling = button.Get();
    if (visible && sibling && !sibling->interactable()) {
        // Hidden, a disabled button loses its greyed look; this brings it back.
        sibling->SetInteractable(true);
        // Ends in the disabled state it started from; the switch on and off is there only to
        // refresh the look.
        sibling->SetInteractable(false);
    }
}

}  // namespace game
