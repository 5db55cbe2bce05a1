/*
 * Translates each frame's touches, mouse state and mapped buttons into calls on the event system.
 * Fingers come first, then the mouse, then navigation if an input map is active. The system
 * remembers which pointers it has pressed, so moves and lifts are sent only for presses it
 * reported itself, and a press that can't finish normally is cancelled.
 */
#include "engine/ui/UiInputSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

UiInputSystem& UiInputSystem::Install(Runtime& runtime) {
    runtime.GetOrAddSystem<InputSystem>();  // taps on controls come from it
    return runtime.GetOrAddSystem<UiInputSystem>();
}

void UiInputSystem::BeginFrame() {
    EventSystem& events = EventSystem::Current();
    // Set before any pointer is fed, so controls that test touch mode during these events see this
    // frame's value.
    events.SetTouchMode(Input::touchIsInput());
    FeedFingers(events);
    FeedMouse(events);
    if (const InputMap* map = InputMap::Active())
        Navigate(events, *map);
}

void UiInputSystem::FeedFingers(EventSystem& events) {
    for (const Touch& touch : Input::touches()) {
        // False for a finger whose Began was not seen here; its later phases then send nothing.
        const bool pressed = pressedPointers_.count(touch.fingerId) > 0;
        switch (touch.phase) {
            case TouchPhase::Began:
                events.PointerDown(touch.fingerId, touch.position);
                pressedPointers_.insert(touch.fingerId);
                break;
            case TouchPhase::Moved:
                if (pressed)
                    events.PointerMove(touch.fingerId, touch.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                if (pressed)
                    events.PointerUp(touch.fingerId, touch.position);
                pressedPointers_.erase(touch.fingerId);
                break;
            case TouchPhase::Canceled:
                if (pressed)
                    events.PointerCancel(touch.fingerId);
                pressedPointers_.erase(touch.fingerId);
                break;
        }
    }
    // A finger that vanished without lifting (input reset) must not stay pressed on a control.
    std::erase_if(pressedPointers_, [&](int pointerId) {
        // Runs after the phases above, so a finger that ended this frame has already left the set
        // and gets no extra cancel.
        const auto& touches = Input::touches();
        if (std::any_of(touches.begin(), touches.end(),
                        [&](const Touch& touch) { return touch.fingerId == pointerId; }))
            return false;
        events.PointerCancel(pointerId);
        return true;
    });
}

void UiInputSystem::FeedMouse(EventSystem& events) {
    const bool plainPointer = !Input::mouseAsTouch() && !Input::cursorLocked();
    if (!plainPointer) {
        // A press under way when the cursor locks or the mouse starts acting as touch is cancelled
        // rather than lifted.
        if (mousePressed_)
            events.PointerCancel(kMousePointerId);
        mousePressed_ = false;
        return;
    }
    const glm::vec2 position = Input::mousePosition();
    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        events.PointerDown(kMousePointerId, position);
        mousePressed_ = true;
    } else if (mousePressed_ && position != mousePosition_) {
        events.PointerMove(kMousePointerId, position);
    }
    mousePosition_ = position;
    // Tests the button's state separately from the press above, so a press and release within one
    // frame still sends both down and up. On a later frame any movement is sent before the lift.
    if (mousePressed_ && !Input::GetMouseButton(MouseButton::Left)) {
        events.PointerUp(kMousePointerId, position);
        mousePressed_ = false;
    }
}

std::optional<MoveDirection> UiInputSystem::PressedDirection(const InputMap& map) const {
    // Vertical is tested first, so pressing up and right in the same frame yields only Up.
    if (map.GetButtonDown(kVerticalAction))
        return MoveDirection::Up;
    if (map.GetNegativeButtonDown(kVerticalAction))
        return MoveDirection::Down;
    if (map.GetButtonDown(kHorizontalAction))
        return MoveDirection::Right;
    if (map.GetNegativeButtonDown(kHorizontalAction))
        return MoveDirection::Left;
    return std::nullopt;
}

std::optional<MoveDirection> UiInputSystem::HeldDirection(const InputMap& map) const {
    if (map.GetButton(kVerticalAction))
        return MoveDirection::Up;
    if (map.GetNegativeButton(kVerticalAction))
        return MoveDirection::Down;
    if (map.GetButton(kHorizontalAction))
        return MoveDirection::Right;
    if (map.GetNegativeButton(kHorizontalAction))
        return MoveDirection::Left;
    return std::nullopt;
}

// A fresh press moves at once, then repeats while held. With a delay of 0.5 s and an interval of
// 0.1 s, a press at 2.0 s steps at 2.0, 2.5 and 2.6.
void UiInputSystem::Navigate(EventSystem& events, const InputMap& map) {
    // Menus run while the game is paused, so the repeat clock ignores the time scale.
    const double now = Time::unscaledTime();
    if (const auto pressed = PressedDirection(map)) {
        events.Navigate(*pressed);
        heldDirection_ = pressed;
        nextRepeatAt_ = now + repeatDelay;
    } else if (const auto held = HeldDirection(map); held != heldDirection_) {
        // The held direction changed without a fresh press, as when one of two held keys is let
        // go. The wait restarts with no step; a full release stores an empty direction.
        heldDirection_ = held;
        nextRepeatAt_ = now + repeatDelay;
    } else if (held && now + 1e-6 >= nextRepeatAt_) {
        events.Navigate(*held);
        // Counted from now rather than from the missed deadline, so a long frame yields one step
        // and no burst to catch up. The small tolerance above absorbs rounding in the clock sums.
        nextRepeatAt_ = now + repeatInterval;
    }
    // Checked after the move, so when both fall in one frame the navigation comes first.
    if (map.GetButtonDown(kSubmitAction))
        events.Submit();
    if (map.GetButtonDown(kCancelAction))
        events.Cancel();
}

}  // namespace engine
