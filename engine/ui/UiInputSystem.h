#pragma once

#include <optional>
#include <set>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class EventSystem;
class InputMap;
class Runtime;

// Hands the frame's input to the interface before any component updates: fingers (the mouse
// among them while it acts as a finger) become pointer presses, moves and releases, and the
// menu actions move the selection, submit and cancel. So by the time the game looks at a touch
// that began, EventSystem::IsPointerOverUI already knows whether a control took it.
//
// Touch mode follows Input::mouseAsTouch(): with it the on-screen stick and look pad show,
// without it they hide and the mouse clicks the interface as a plain pointer.
class UiInputSystem : public EngineSystem {
public:
    // Menu actions of the input map.
    static constexpr int kVerticalAction = 36;    ///< UIVertical
    static constexpr int kHorizontalAction = 37;  ///< UIHorizontal
    static constexpr int kSubmitAction = 38;      ///< UISubmit
    static constexpr int kCancelAction = 39;      ///< UICancel
    /// The mouse as a pointer of its own when it is not acting as a finger.
    static constexpr int kMousePointerId = -1;

    // Added after the runtime's InputSystem (one with the default bindings is added first when
    // there is none), so it reads the input of the frame being run, not the last one.
    static UiInputSystem& Install(Runtime& runtime);

    float repeatDelay = 0.5f;     ///< a held direction moves again after this [s] unscaled
    float repeatInterval = 0.1f;  ///< and then once per this [s] unscaled

    void BeginFrame() override;

private:
    void FeedFingers(EventSystem& events);
    void FeedMouse(EventSystem& events);
    void Navigate(EventSystem& events, const InputMap& map);
    std::optional<MoveDirection> HeldDirection(const InputMap& map) const;
    std::optional<MoveDirection> PressedDirection(const InputMap& map) const;

    std::set<int> pressedPointers_;  // fingers that went down on the interface's side
    bool mousePressed_ = false;
    glm::vec2 mousePosition_{0.0f};
    std::optional<MoveDirection> heldDirection_;
    double nextRepeatAt_ = 0.0;  ///< [s] unscaled
};

}  // namespace engine
