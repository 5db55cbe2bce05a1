/*
 * Passes clicks and submits on to onClick, dropping both while the button is not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        onClick.Invoke();
}

void Button::OnSubmit() {
    if (IsInteractable())
        onClick.Invoke();
}

}  // namespace engine
