/*
 * Turns raw device input into per-action state once a frame and answers queries from that stored
 * state. Update computes the state of every action first and only then calls the handlers, so a
 * handler may query any action and gets this frame's answer. Switching categories changes only the
 * enabled flags; the stored states follow at the next Update.
 */
#include "engine/input/InputMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Compared with the raw stick value, not the one cut by the dead zone.
constexpr float kStickAsButton = 0.5f;  ///< a stick pushed past this counts as a press

}  // namespace

// mapEnabled_ runs parallel to bindings_.maps, one flag per map at the same index. Every action
// gets a state up front, so queries made before the first Update read as not pressed.
InputMap::InputMap(InputBindings bindings) : bindings_(std::move(bindings)) {
    for (const auto& map : bindings_.maps)
        mapEnabled_.push_back(map.enabledAtStart);
    for (const auto& action : bindings_.actions)
        states_[action.id] = ActionState{};
}

// Null both when there is no Runtime and when the Runtime has no InputSystem, so callers must
// check the result.
InputMap* InputMap::Active() {
    if (!Runtime::Exists())
        return nullptr;
    InputSystem* system = Runtime::Current().GetSystem<InputSystem>();
    return system ? &system->map() : nullptr;
}

// A category that no map has turns all maps off. Button states already computed this frame stay as
// they are until Update runs again.
void InputMap::ActivateCategory(int category) {
    for (std::size_t i = 0; i < mapEnabled_.size(); ++i)
        mapEnabled_[i] = bindings_.maps[i].category == category;
}

// Leaves maps of other categories alone, so several categories can be on together.
void InputMap::SetCategoryEnabled(int category, bool enabled) {
    for (std::size_t i = 0; i < mapEnabled_.size(); ++i) {
        if (bindings_.maps[i].category == category)
            mapEnabled_[i] = enabled;
    }
}

// One enabled map of the category is enough.
bool InputMap::IsCategoryEnabled(int category) const {
    for (std::size_t i = 0; i < mapEnabled_.size(); ++i) {
        if (bindings_.maps[i].category == category && mapEnabled_[i])
            return true;
    }
    return false;
}

// An action may sit in several maps; it stays live as long as one of them is enabled.
bool InputMap::IsLive(int actionId) const {
    for (std::size_t i = 0; i < mapEnabled_.size(); ++i) {
        if (!mapEnabled_[i])
            continue;
        const auto& ids = bindings_.maps[i].actionIds;
        if (std::find(ids.begin(), ids.end(), actionId) != ids.end())
            return true;
    }
    return false;
}

float InputMap::SourceValue(const InputSource& source) const {
    switch (source.kind) {
        case InputSource::Kind::Key:
            return Input::GetKey(static_cast<Key>(source.code)) ? 1.0f : 0.0f;
        case InputSource::Kind::MouseButton:
            return Input::GetMouseButton(static_cast<MouseButton>(source.code)) ? 1.0f : 0.0f;
        case InputSource::Kind::GamepadButton:
            return Input::GetGamepadButton(static_cast<GamepadButton>(source.code)) ? 1.0f : 0.0f;
        case InputSource::Kind::GamepadAxis: {
            const float value = Input::GetGamepadAxis(static_cast<GamepadAxis>(source.code));
            // Inside the dead zone the stick reads 0; outside it the value is passed on without
            // rescaling. With a dead zone of 0.2, 0.19 gives 0 and 0.21 gives 0.21.
            return std::abs(value) < bindings_.stickDeadZone ? 0.0f : value;
        }
        case InputSource::Kind::MouseAxis:
            switch (static_cast<MouseAxis>(source.code)) {
                case MouseAxis::X:
                    // Motion since the last frame, scaled but not limited to -1..1.
                    return Input::mouseDelta().x * bindings_.mouseAxisScale;
                case MouseAxis::Y:
                    return Input::mouseDelta().y * bindings_.mouseAxisScale;
                case MouseAxis::ScrollY:
                    return Input::mouseScrollDelta();
                case MouseAxis::Count:
                    break;
            }
            return 0.0f;
    }
    return 0.0f;
}

// `threshold` is +0.5 for the positive side of a stick and -0.5 for the negative side.
bool InputMap::SourceHeld(const InputSource& source, float threshold) const {
    switch (source.kind) {
        case InputSource::Kind::Key:
            return Input::GetKey(static_cast<Key>(source.code));
        case InputSource::Kind::MouseButton:
            return Input::GetMouseButton(static_cast<MouseButton>(source.code));
        case InputSource::Kind::GamepadButton:
            return Input::GetGamepadButton(static_cast<GamepadButton>(source.code));
        // The comparison is strict: 0.5 is not held, 0.51 is. Keys and buttons have no direction
        // and ignore the threshold.
        case InputSource::Kind::GamepadAxis: {
            const float value = Input::GetGamepadAxis(static_cast<GamepadAxis>(source.code));
            return threshold > 0.0f ? value > threshold : value < threshold;
        }
        case InputSource::Kind::MouseAxis:
            // Mouse motion has no pressed state, so it never counts as held, down or up.
            return false;
    }
    return false;
}

bool InputMap::SourceDown(const InputSource& source, float threshold) const {
    switch (source.kind) {
        case InputSource::Kind::Key:
            return Input::GetKeyDown(static_cast<Key>(source.code));
        case InputSource::Kind::MouseButton:
            return Input::GetMouseButtonDown(static_cast<MouseButton>(source.code));
        case InputSource::Kind::GamepadButton:
            return Input::GetGamepadButtonDown(static_cast<GamepadButton>(source.code));
        // A stick has no press event, so one is made from two frames: going from 0.4 to 0.6
        // crosses 0.5 and is down, while 0.6 to 0.7 is not. On the negative side -0.4 to -0.6 does
        // the same.
        case InputSource::Kind::GamepadAxis: {
            const auto axis = static_cast<GamepadAxis>(source.code);
            const float now = Input::GetGamepadAxis(axis);
            const float before = Input::GetPreviousGamepadAxis(axis);
            return threshold > 0.0f ? (now > threshold && before <= threshold)
                                    : (now < threshold && before >= threshold);
        }
        case InputSource::Kind::MouseAxis:
            return false;
    }
    return false;
}

bool InputMap::SourceUp(const InputSource& source, float threshold) const {
    switch (source.kind) {
        case InputSource::Kind::Key:
            return Input::GetKeyUp(static_cast<Key>(source.code));
        case InputSource::Kind::MouseButton:
            return Input::GetMouseButtonUp(static_cast<MouseButton>(source.code));
        case InputSource::Kind::GamepadButton:
            return Input::GetGamepadButtonUp(static_cast<GamepadButton>(source.code));
        // Mirror of SourceDown: 0.6 to 0.5 is a release, because a value equal to the threshold no
        // longer counts as held.
        case InputSource::Kind::GamepadAxis: {
            const auto axis = static_cast<GamepadAxis>(source.code);
            const float now = Input::GetGamepadAxis(axis);
            const float before = Input::GetPreviousGamepadAxis(axis);
            return threshold > 0.0f ? (before > threshold && now <= threshold)
                                    : (before < threshold && now >= threshold);
        }
        case InputSource::Kind::MouseAxis:
            return false;
    }
    return false;
}

void InputMap::Update() {
    for (const auto& action : bindings_.actions) {
        ActionState& state = states_[action.id];
        // Cleared before the live check, so an action whose maps were just disabled reads as
        // released at once. It gets no `up` for that, even if its key was held.
        state = ActionState{};
        if (!IsLive(action.id))
            continue;
        bool anyHeld = false;
        bool anyDown = false;
        bool anyUp = false;
        for (const auto& source : action.positive) {
            anyHeld = anyHeld || SourceHeld(source, kStickAsButton);
            // A second bound key pressed while the first is held makes the action go down again;
            // `up`, in contrast, waits until nothing holds it.
            anyDown = anyDown || SourceDown(source, kStickAsButton);
            anyUp = anyUp || SourceUp(source, kStickAsButton);
        }
        bool negativeHeld = false;
        bool negativeDown = false;
        // Tested against -0.5, so a stick bound here has to be pushed left or down to count.
        for (const auto& source : action.negative) {
            negativeHeld = negativeHeld || SourceHeld(source, -kStickAsButton);
            negativeDown = negativeDown || SourceDown(source, -kStickAsButton);
        }
        float pushed = 0.0f;  // keys and sticks
        float mouse = 0.0f;
        for (const auto& source : action.axes) {
            // Mouse motion is summed apart because the clamp below must not cut it.
            if (source.kind == InputSource::Kind::MouseAxis) {
                mouse += SourceValue(source);
                continue;
            }
            // One axis source serves both directions: a stick at -0.7 sets negativeHeld and not
            // held.
            pushed += SourceValue(source);
            anyHeld = anyHeld || SourceHeld(source, kStickAsButton);
            anyDown = anyDown || SourceDown(source, kStickAsButton);
            anyUp = anyUp || SourceUp(source, kStickAsButton);
            negativeHeld = negativeHeld || SourceHeld(source, -kStickAsButton);
            negativeDown = negativeDown || SourceDown(source, -kStickAsButton);
        }
        // Only the upper half of a stick adds to the positive side. Below, the absolute value lets
        // a key's 1 and a stick's -0.8 both pull the axis down.
        for (const auto& source : action.positive)
            pushed += std::max(0.0f, SourceValue(source));
        for (const auto& source : action.negative)
            pushed -= std::abs(SourceValue(source));
        state.held = anyHeld;
        state.down = anyDown;
        // Up only when nothing else still holds the action.
        state.up = anyUp && !anyHeld;
        state.negativeHeld = negativeHeld;
        state.negativeDown = negativeDown;
        // A key and a stick at 0.6 sum to 1.6 and are clamped to 1; mouse motion of 3.5 then makes
        // 4.5. Opposite keys cancel to 0.
        state.axis = std::clamp(pushed, -1.0f, 1.0f) + mouse;
    }

    // The handlers to call are fixed before the first one runs, since a handler may add or remove
    // others and so move the elements of handlers_. One added during the calls waits for a later
    // press. A handler must not call Update, which would clear firing_ in the middle of this loop.
    firing_.clear();
    for (const Handler& handler : handlers_) {
        if (GetButtonDown(handler.actionId))
            firing_.push_back(handler.serial);
    }
    // In the order registered; a handler removed by an earlier one this frame is skipped.
    for (std::uint64_t serial : firing_) {
        auto found = std::find_if(handlers_.begin(), handlers_.end(),
                                  [&](const Handler& h) { return h.serial == serial; });
        if (found == handlers_.end())
            continue;
        // Called through a copy, so a handler that removes itself does not destroy the function
        // while it runs.
        auto call = found->call;
        call();
    }
}

// Looks up with find so that an unknown id reads as false and adds no entry.
bool InputMap::GetButton(int actionId) const {
    auto found = states_.find(actionId);
    return found != states_.end() && found->second.held;
}
bool InputMap::GetButtonDown(int actionId) const {
    auto found = states_.find(actionId);
    return found != states_.end() && found->second.down;
}
bool InputMap::GetButtonUp(int actionId) const {
    auto found = states_.find(actionId);
    return found != states_.end() && found->second.up;
}
bool InputMap::GetNegativeButton(int actionId) const {
    auto found = states_.find(actionId);
    return found != states_.end() && found->second.negativeHeld;
}
bool InputMap::GetNegativeButtonDown(int actionId) const {
    auto found = states_.find(actionId);
    return found != states_.end() && found->second.negativeDown;
}
float InputMap::GetAxis(int actionId) const {
    auto found = states_.find(actionId);
    return found == states_.end() ? 0.0f : found->second.axis;
}

// The same action and key may be added twice, and both are then called; remove first to replace.
// Serials only grow and are not reused, so a removed handler's serial cannot match a newer one.
void InputMap::AddJustPressedHandler(int actionId, HandlerKey key, std::function<void()> handler) {
    handlers_.push_back(Handler{nextSerial_++, actionId, key, std::move(handler)});
}

// Removes every handler of this action and key, duplicates included.
void InputMap::RemoveJustPressedHandler(int actionId, HandlerKey key) {
    std::erase_if(handlers_,
                  [&](const Handler& h) { return h.actionId == actionId && h.key == key; });
}

// An owner whose handlers capture it should call this before it is destroyed.
void InputMap::RemoveAllHandlers(HandlerKey key) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.key == key; });
}

}  // namespace engine
