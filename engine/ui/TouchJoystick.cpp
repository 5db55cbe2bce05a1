/*
 * Turns a dragged finger into a direction of length at most 1 and moves the knob to match. A drag
 * sets the held flag, each move recomputes the direction from the background's centre, and the end
 * of the drag clears both. Show runs every frame to apply the public switches and touch mode to
 * the canvas group.
 */
#include "engine/ui/TouchJoystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TouchJoystick::Awake() {
    CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
    if (!group)
        group = &gameObject().AddComponent<CanvasGroup>();
    group_ = group;
    Show();
}

bool TouchJoystick::IsUsable() const {
    return interactable && visible && isActiveAndEnabled() && EventSystem::Current().touchMode();
}

void TouchJoystick::Show() {
    if (CanvasGroup* group = group_.Get()) {
        const bool shown = visible && EventSystem::Current().touchMode();
        group->alpha = shown ? 1.0f : 0.0f;
        group->blocksRaycasts = shown;
        group->interactable = interactable;
    }
    // A stick that becomes unusable in mid-drag lets go here; otherwise its last direction would
    // persist. Later moves are ignored until a new drag begins.
    if (!IsUsable() && held_) {
        held_ = false;
        direction_ = glm::vec2{0.0f};
        if (RectTransform* knob = handle.Get())
            knob->anchoredPosition = glm::vec2{0.0f};
    }
}

// Switches are read every frame, so a change made anywhere during the frame shows at its end.
void TouchJoystick::LateUpdate() {
    Show();
}

void TouchJoystick::PlaceAt(const PointerEvent& event) {
    if (!IsUsable())
        return;
    // The stick moves before the drag starts, because OnDrag measures from the rect's current
    // centre.
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        rect->SetPivotScreenPosition(event.position);
    OnBeginDrag(event);
}

void TouchJoystick::OnBeginDrag(const PointerEvent& event) {
    if (!IsUsable())
        return;
    held_ = true;
    OnDrag(event);
}

void TouchJoystick::OnDrag(const PointerEvent& event) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!held_ || !rect)
        return;
    const UiRect area = rect->screenRect();
    const float radius = std::max(1.0f, std::min(area.size().x, area.size().y) * 0.5f);
    // With a 200 px background and a range of 1, a finger 50 px right of centre gives 0.5; at 150
    // px it gives 1.5, cut to 1 below.
    glm::vec2 offset = (event.position - area.center()) / (radius * std::max(0.01f, handleRange));
    if (glm::length(offset) > 1.0f)
        offset = glm::normalize(offset);
    // The dead zone affects only the reported direction; the knob still follows the finger.
    direction_ = glm::length(offset) < deadZone ? glm::vec2{0.0f} : offset;
    // Screen pixels become reference units through the scale factor.
    if (RectTransform* knob = handle.Get())
        knob->anchoredPosition = offset * radius * handleRange / rect->scaleFactor();
}

void TouchJoystick::OnEndDrag(const PointerEvent&) {
    held_ = false;
    direction_ = glm::vec2{0.0f};
    if (RectTransform* knob = handle.Get())
        knob->anchoredPosition = glm::vec2{0.0f};
}

}  // namespace engine
