/*
 * Keeps a control's state, turns it into a tint and outline on its graphic, and finds the control
 * to move to in a direction. While enabled it is registered with the UI system, whose list
 * automatic navigation searches. Update works out the wanted tint afresh from interactability,
 * press and selection, so code that changes state need not touch the graphic; RefreshLook applies
 * the same tint without the fade.
 */
#include "engine/ui/Selectable.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UiSystem::Current().AddSelectable(*this);
    RefreshLook();
}

void Selectable::OnDisable() {
    // Dropped here so that the control does not come back looking pressed.
    pressed_ = false;
    UiSystem::Current().RemoveSelectable(*this);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable)
        pressed_ = false;
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled() || !CanvasGroup::AllowsInteraction(gameObject()))
        return false;
    // A window switched off by its canvas is not there for keys and pads either.
    const auto* rect = gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    // Without a rect or a canvas there is nothing to switch it off, so it counts as interactable.
    return !canvas || canvas->enabled();
}

bool Selectable::isSelected() const {
    return EventSystem::Current().selected() == this;
}

glm::vec4 Selectable::TargetTint() const {
    // The first match wins. A press also selects the control, so pressed has to be tested before
    // selected.
    if (!IsInteractable())
        return disabledColor;
    if (pressed_)
        return pressedColor;
    if (isSelected())
        return selectedColor;
    return normalColor;
}

void Selectable::ApplyTint() {
    // Looks again only while the reference is merely unset; a graphic that was destroyed is not
    // replaced by another.
    if (!targetGraphic && !targetGraphic.WasDestroyed())
        targetGraphic = gameObject().GetComponent<Graphic>();
    if (Graphic* graphic = targetGraphic.Get()) {
        graphic->tint = tint_;
        const bool framed = isSelected() && IsInteractable();
        graphic->outlineWidth = framed ? selectedOutlineWidth : 0.0f;
        graphic->outlineColor = selectedOutlineColor;
    }
}

void Selectable::RefreshLook() {
    tint_ = TargetTint();
    ApplyTint();
}

void Selectable::Update() {
    const glm::vec4 target = TargetTint();
    if (fadeDuration <= 0.0f) {
        tint_ = target;
    } else {
        // Each frame covers this share of the difference left, so the change slows towards the end
        // and snaps once the difference is no longer than the share. At 60 frames a second and a
        // duration of 0.1 s the share is 1/6.
        const float step = Time::unscaledDeltaTime() / fadeDuration;
        const glm::vec4 difference = target - tint_;
        tint_ =
            glm::length(difference) <= step ? target : tint_ + difference * std::min(1.0f, step);
    }
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    EventSystem::Current().SetSelected(this);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    switch (navigation.mode) {
        case NavigationMode::None:
            return nullptr;
        case NavigationMode::Explicit: {
            const Ref<Selectable>* target = direction == MoveDirection::Up     ? &navigation.up
                                            : direction == MoveDirection::Down ? &navigation.down
                                            : direction == MoveDirection::Left ? &navigation.left
                                                                               : &navigation.right;
            Selectable* found = target->Get();
            // An explicit neighbour that is not interactable ends the search; the automatic one
            // does not step in.
            return found && found->IsInteractable() ? found : nullptr;
        }
        case NavigationMode::Automatic:
            break;
    }
    const auto* ownRect = gameObject().GetComponent<RectTransform>();
    if (!ownRect)
        return nullptr;
    const glm::vec2 axis = direction == MoveDirection::Up     ? glm::vec2{0.0f, 1.0f}
                           : direction == MoveDirection::Down ? glm::vec2{0.0f, -1.0f}
                           : direction == MoveDirection::Left ? glm::vec2{-1.0f, 0.0f}
                                                              : glm::vec2{1.0f, 0.0f};
    const glm::vec2 from = ownRect->screenRect().center();
    // Inside a modal window the keys stay in it: nothing drawn under it is reachable.
    const Canvas* ownCanvas = gameObject().GetComponentInParent<Canvas>();
    const bool confined = ownCanvas && ownCanvas->modal;
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* candidate : UiSystem::Current().selectables()) {
        if (candidate == this || !candidate->IsInteractable() ||
            candidate->navigation.mode == NavigationMode::None)
            continue;
        const auto* rect = candidate->gameObject().GetComponent<RectTransform>();
        if (!rect)
            continue;
        if (confined) {
            const Canvas* canvas = candidate->gameObject().GetComponentInParent<Canvas>();
            // Canvases at the same or a higher sort order stay reachable, such as a popup opened
            // above the window.
            if (!canvas || canvas->sortOrder < ownCanvas->sortOrder)
                continue;
        }
        // Measured to the nearest point of the other control, so that a wide bar below a
        // button counts as straight below it; going sideways costs twice going ahead.
        const UiRect other = rect->screenRect();
        // From (100, 100) going down, a bar spanning x 0 to 400 and y 20 to 60 gives offset (0,
        // -40) and score -40. A control at offset (30, -20) scores -(20 + 60) = -80, so the bar
        // wins.
        const glm::vec2 offset = glm::clamp(from, other.min, other.max) - from;
        const float along = glm::dot(axis, offset);
        // Drops controls behind this centre, and also those whose rect spans it along the axis,
        // since their nearest point is level with it.
        if (along <= 0.0f)
            continue;
        const float aside = std::abs(glm::dot(glm::vec2{axis.y, -axis.x}, offset));
        const float score = -(along + 2.0f * aside);
        // On a tie the earlier one in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

}  // namespace engine
