/*
 * Turns raw pointer and navigation input into calls on interface behaviours. A press raycasts,
 * picks a press target and a drag target or else a touch pad, and keeps them in presses_ under the
 * pointer id; later moves, releases and cancels look that record up and do nothing for an unknown
 * id. Movement that reaches dragThreshold hands the gesture to the drag target. Navigation and
 * submit work apart from this, on the one control held in selected_.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// The first behaviour from the hit object up to its canvas that takes presses (or drags).
UiBehaviour* FindHandler(GameObject* from, bool drag) {
    // Nearer objects win over their ancestors, so a button can take the press while the search for
    // a drag handler climbs on to the page around it. A disabled behaviour is passed over and does
    // not stop the climb.
    for (GameObject* at = from; at; at = at->parent()) {
        for (UiBehaviour* behaviour : at->GetComponents<UiBehaviour>()) {
            if (!behaviour->isActiveAndEnabled())
                continue;
            if (drag ? behaviour->WantsDrag() : behaviour->WantsPress())
                return behaviour;
        }
        if (at->GetComponent<Canvas>())
            break;
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() {
    return Runtime::Current().GetOrAddSystem<EventSystem>();
}

bool EventSystem::IsPointerOverUI(const glm::vec2& position) const {
    return UiRaycaster::TopmostAt(UiSystem::Current(), position) != nullptr;
}

// A pointer held by a touch pad answers false, because pads are tried only when the raycast hits
// nothing.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto found = presses_.find(pointerId);
    return found != presses_.end() && found->second.overUi;
}

void EventSystem::PointerDown(int pointerId, const glm::vec2& position) {
    if (presses_.count(pointerId))
        PointerUp(pointerId, position);  // a lost release: finish the old press first
    Press press;
    press.event.pointerId = pointerId;
    press.event.position = position;
    press.event.pressPosition = position;
    UiSystem& ui = UiSystem::Current();
    Graphic* hit = UiRaycaster::TopmostAt(ui, position);
    press.overUi = hit != nullptr;
    if (hit) {
        press.pressTarget = FindHandler(&hit->gameObject(), false);
        press.dragTarget = FindHandler(&hit->gameObject(), true);
    } else {
        // Nothing on screen here: the look pad under the thumb takes it, if any.
        for (TouchPad* pad : ui.touchPads()) {
            if (pad->Accepts(position)) {
                press.pad = pad;
                pad->Begin(press.event);
                break;
            }
        }
    }
    // Handlers and BeginDrag get the stored record, not the local one, so the dragging flag is
    // still there for later moves.
    auto& stored = presses_[pointerId] = press;
    if (UiBehaviour* target = stored.pressTarget.Get())
        target->OnPointerDown(stored.event);
    if (UiBehaviour* drag = stored.dragTarget.Get(); drag && drag->DragsAtOnce())
        BeginDrag(stored);
}

void EventSystem::BeginDrag(Press& press) {
    press.dragging = true;
    UiBehaviour* drag = press.dragTarget.Get();
    UiBehaviour* target = press.pressTarget.Get();
    if (target && target != drag) {
        // A swipe over a button scrolls its page; the button is not clicked.
        target->OnPointerUp(press.event);
        // Without a press target the release sends neither a second OnPointerUp nor a click. When
        // one behaviour is both targets this branch is skipped, and it gets OnPointerUp after
        // OnEndDrag.
        press.pressTarget = nullptr;
    }
    if (drag)
        drag->OnBeginDrag(press.event);
}

void EventSystem::PointerMove(int pointerId, const glm::vec2& position) {
    auto found = presses_.find(pointerId);
    if (found == presses_.end())
        return;
    Press& press = found->second;
    press.event.delta = position - press.event.position;
    press.event.position = position;
    if (TouchPad* pad = press.pad.Get()) {
        pad->Move(press.event);
        return;
    }
    // Distance is measured from the press, not the last move, so slow drags count too: (100, 100)
    // to (106, 108) is exactly 10 px and starts a drag at the default threshold. That move arrives
    // as OnBeginDrag; OnDrag follows from the next one.
    if (!press.dragging && press.dragTarget &&
        glm::length(position - press.event.pressPosition) >= dragThreshold)
        BeginDrag(press);
    else if (press.dragging)
        if (UiBehaviour* drag = press.dragTarget.Get())
            drag->OnDrag(press.event);
}

void EventSystem::PointerUp(int pointerId, const glm::vec2& position) {
    auto found = presses_.find(pointerId);
    if (found == presses_.end())
        return;
    // Copied and erased before the handlers run, so a handler that asks about this pointer finds
    // it already released.
    Press press = found->second;
    presses_.erase(found);
    press.event.delta = position - press.event.position;
    press.event.position = position;
    if (TouchPad* pad = press.pad.Get()) {
        pad->End(press.event);
        return;
    }
    if (press.dragging) {
        if (UiBehaviour* drag = press.dragTarget.Get())
            drag->OnEndDrag(press.event);
    }
    UiBehaviour* target = press.pressTarget.Get();
    if (!target)
        return;
    target->OnPointerUp(press.event);
    // A click needs the release over the same control.
    Graphic* hit = UiRaycaster::TopmostAt(UiSystem::Current(), position);
    // Comparing handlers rather than graphics lets press and release land on different graphics of
    // one control and still click.
    if (hit && FindHandler(&hit->gameObject(), false) == target)
        target->OnPointerClick(press.event);
}

// Takes no position, so handlers see the last one reported.
void EventSystem::PointerCancel(int pointerId) {
    auto found = presses_.find(pointerId);
    if (found == presses_.end())
        return;
    Press press = found->second;
    presses_.erase(found);
    if (TouchPad* pad = press.pad.Get()) {
        pad->End(press.event);
        return;
    }
    if (press.dragging) {
        if (UiBehaviour* drag = press.dragTarget.Get())
            drag->OnEndDrag(press.event);
    }
    if (UiBehaviour* target = press.pressTarget.Get())
        target->OnPointerUp(press.event);
}

void EventSystem::SetSelected(Selectable* selectable) {
    selected_ = selectable;
}

bool EventSystem::Navigate(MoveDirection direction) {
    Selectable* current = selected_.Get();
    if (!current || !current->IsInteractable()) {
        // Nothing selected yet: the first key press picks the first control that can be used.
        for (Selectable* candidate : UiSystem::Current().selectables()) {
            if (candidate->IsInteractable() && candidate->navigation.mode != NavigationMode::None) {
                selected_ = candidate;
                return true;
            }
        }
        return false;
    }
    // The current control is offered the direction first; the selection moves to a neighbour only
    // if it declines.
    if (current->OnMove(direction))
        return true;
    if (Selectable* next = current->FindSelectable(direction)) {
        selected_ = next;
        return true;
    }
    return false;
}

bool EventSystem::Submit() {
    Selectable* current = selected_.Get();
    if (!current || !current->IsInteractable())
        return false;
    // Recorded before OnSubmit, so code run by the handler already sees SubmittedThisFrame() as
    // true.
    submittedFrame_ = Time::frameCount();
    current->OnSubmit();
    return true;
}

// The optional is empty until the first submit, so no frame number can match by accident before
// then.
bool EventSystem::SubmittedThisFrame() const {
    return submittedFrame_ && *submittedFrame_ == Time::frameCount();
}

bool EventSystem::Cancel() {
    if (onCancel.listenerCount() == 0)
        return false;
    onCancel.Invoke();
    return true;
}

}  // namespace engine
