#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputCodes.h"
#include "engine/input/Touch.h"

namespace engine {

enum class InputDevice { KeyboardMouse, Touch, Gamepad };

// The raw input of the frame being run: keys, mouse, fingers and the gamepad. Events are queued
// by the window's event pump, or by a test, and become visible together at the start of the next
// frame (InputSystem calls BeginFrame), so "down" is true for exactly the frame of the press.
// Starts empty in every run.
class Input {
public:
    static constexpr int kMouseFingerId = 0;  ///< the mouse acting as a finger

    // Keys, mouse buttons and gamepad buttons: held, went down this frame, went up this frame.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    static float GetGamepadAxis(GamepadAxis axis);          ///< -1..1, triggers 0..1
    static float GetPreviousGamepadAxis(GamepadAxis axis);  ///< last frame's value
    static bool gamepadConnected();

    static glm::vec2 mousePosition();  ///< [px] from the bottom-left corner
    static glm::vec2 mouseDelta();     ///< moved this frame [px]; also while the cursor is locked
    static float mouseScrollDelta();   ///< wheel notches this frame, up positive

    static int touchCount();
    static const Touch& GetTouch(int index);
    static std::span<const Touch> touches();

    // Touch mode: the left mouse button acts as a finger. While the cursor is locked for mouse
    // look that finger lands on the middle of the screen, under the crosshair.
    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool enabled);
    static bool cursorLocked();
    static void SetCursorLocked(bool locked);

    // What the player plays with: the last device that pressed, touched or pushed something.
    // Touch controls are for touch alone (a finger, or the mouse acting as one); keys, mouse and
    // gamepad play through the crosshair.
    static InputDevice lastDevice();
    static bool touchIsInput();

    // Feeding input: applied at the next BeginFrame, in the order queued.
    static void QueueKey(Key key, bool down);
    static void QueueMouseButton(MouseButton button, bool down);
    static void QueueMouseMove(glm::vec2 position, glm::vec2 delta);
    static void QueueMouseScroll(float notches);
    static void QueueFingerDown(int fingerId, glm::vec2 position);
    static void QueueFingerMove(int fingerId, glm::vec2 position);
    static void QueueFingerUp(int fingerId, glm::vec2 position);
    static void QueueFingerCancel(int fingerId);
    static void QueueGamepadButton(GamepadButton button, bool down);
    static void QueueGamepadAxis(GamepadAxis axis, float value);
    static void QueueGamepadConnected(bool connected);
    // Press and release within one step: down on the next frame, up on the one after.
    static void QueueTap(glm::vec2 position);

    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
