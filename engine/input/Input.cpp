/*
 * Turns queued input events into a per-frame snapshot that game code can poll. The Queue functions
 * only append to a list; BeginFrame drops the last frame's edges and deltas, then replays the list
 * through the Apply visitor, which updates buttons, axes, mouse and touches. The getters read the
 * result, so BeginFrame has to run once a frame, before the code that polls. All of it lives in
 * one State reached through S(), which starts over when the Runtime generation changes. Nothing
 * here takes a lock, so feeding and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Held state plus the edges seen since NewFrame. A repeated press while already held gives no
// second down. A press and release in one batch leave down and up both set and held clear, so a
// fast press still shows.
template <std::size_t N>
struct Buttons {
    std::bitset<N> held, down, up;

    void NewFrame() {
        down.reset();
        up.reset();
    }
    // The index must be below N, since bitset's operator[] does not check it. held is written last
    // because both edge tests need its old value.
    void Set(std::size_t index, bool pressed) {
        if (pressed && !held[index])
            down[index] = true;
        if (!pressed && held[index])
            up[index] = true;
        held[index] = pressed;
    }
};

constexpr auto kKeys = static_cast<std::size_t>(Key::Count);
constexpr auto kMouseButtons = static_cast<std::size_t>(MouseButton::Count);
constexpr auto kPadButtons = static_cast<std::size_t>(GamepadButton::Count);
constexpr auto kPadAxes = static_cast<std::size_t>(GamepadAxis::Count);

struct KeyEvent {
    Key key;
    bool down;
};
struct MouseButtonEvent {
    MouseButton button;
    bool down;
};
struct MouseMoveEvent {
    glm::vec2 position;
    glm::vec2 delta;
};
struct ScrollEvent {
    float notches;
};
enum class FingerAction { Down, Move, Up, Cancel };
struct FingerEvent {
    int fingerId;
    FingerAction action;
    glm::vec2 position;
};
struct PadButtonEvent {
    GamepadButton button;
    bool down;
};
struct PadAxisEvent {
    GamepadAxis axis;
    float value;
};
struct PadConnectEvent {
    bool connected;
};
using Event = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, ScrollEvent, FingerEvent,
                           PadButtonEvent, PadAxisEvent, PadConnectEvent>;

struct State {
    Buttons<kKeys> keys;
    Buttons<kMouseButtons> mouse;
    Buttons<kPadButtons> pad;
    std::array<float, kPadAxes> axes{};
    // Axes as they stood when the current frame began; comparing with axes shows a stick crossing
    // a threshold.
    std::array<float, kPadAxes> previousAxes{};
    int padsConnected = 0;
    glm::vec2 mousePosition{0.0f};
    glm::vec2 mouseDelta{0.0f};
    float scroll = 0.0f;
    std::vector<Touch> touches;
    std::vector<Event> queue;
    std::vector<Event> nextFrame;  // lifts of fingers that landed in the frame just run
    std::vector<Event> applying;   // kept between frames so a frame allocates nothing
    bool mouseAsTouch = true;
    bool cursorLocked = false;
    InputDevice lastDevice = InputDevice::KeyboardMouse;
    std::uint64_t generation = 0;
};

// Every access goes through here, so the first call after a new run begins discards old keys,
// touches and queued events before anything can read them.
State& S() {
    static State state;
    if (state.generation != Runtime::generation()) {
        state = State{};
        state.generation = Runtime::generation();
    }
    return state;
}

// The pointer goes into the touches vector, so it is good only until a touch is added or erased.
// Null means the finger has no entry.
Touch* FindTouch(State& s, int fingerId) {
    for (Touch& touch : s.touches) {
        if (touch.fingerId == fingerId)
            return &touch;
    }
    return nullptr;
}

glm::vec2 ScreenCentre() {
    return glm::vec2(Application::screenWidth(), Application::screenHeight()) * 0.5f;
}

// Moves one finger through its phases: Began, then Moved or Stationary, then Ended or Canceled.
// Ended and Canceled entries stay listed for the rest of the frame and are erased by the next
// BeginFrame.
void ApplyFinger(State& s, const FingerEvent& event) {
    Touch* touch = FindTouch(s, event.fingerId);
    switch (event.action) {
        case FingerAction::Down:
            if (!touch) {
                s.touches.push_back(
                    Touch{event.fingerId, event.position, glm::vec2(0.0f), TouchPhase::Began, 1});
            }
            return;
        case FingerAction::Move:
            if (touch && touch->phase != TouchPhase::Ended &&
                touch->phase != TouchPhase::Canceled) {
                // Deltas add up over the frame: moves from x 10 to 14 and then to 17 give 4 + 3 =
                // 7.
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                // Began outranks Moved, otherwise a finger that lands and slides in one frame
                // would never be seen landing.
                if (touch->phase != TouchPhase::Began)
                    touch->phase = TouchPhase::Moved;
            }
            return;
        case FingerAction::Up:
        case FingerAction::Cancel:
            if (!touch)
                return;
            // A finger that landed this very frame lifts next frame, so a quick tap is seen.
            if (touch->phase == TouchPhase::Began) {
                // This goes to nextFrame and not to applying, which BeginFrame is iterating and
                // which must not grow meanwhile.
                s.nextFrame.emplace_back(event);
                return;
            }
            if (event.action == FingerAction::Up) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            } else {
                // A cancel leaves position and delta alone, because its event carries only a
                // placeholder position.
                touch->phase = TouchPhase::Canceled;
            }
            return;
    }
}

void ApplyMouseAsFinger(State& s, const MouseButtonEvent& event) {
    if (!s.mouseAsTouch || event.button != MouseButton::Left)
        return;
    // A locked cursor has no meaningful position of its own, so press and release both use the
    // screen centre.
    const glm::vec2 at = s.cursorLocked ? ScreenCentre() : s.mousePosition;
    ApplyFinger(s, {Input::kMouseFingerId, event.down ? FingerAction::Down : FingerAction::Up, at});
}

constexpr float kStickCountsAsUse = 0.5f;  ///< a stick pushed this far takes over from the mouse

// One overload for each Event alternative; std::visit will not compile if a new alternative has
// none. Only presses, real motion and firm stick pushes change lastDevice, so releasing a key does
// not switch the device back.
struct Apply {
    State& s;
    void operator()(const KeyEvent& e) {
        s.keys.Set(static_cast<std::size_t>(e.key), e.down);
        if (e.down)
            s.lastDevice = InputDevice::KeyboardMouse;
    }
    void operator()(const MouseButtonEvent& e) {
        s.mouse.Set(static_cast<std::size_t>(e.button), e.down);
        if (e.down)
            s.lastDevice = s.mouseAsTouch ? InputDevice::Touch : InputDevice::KeyboardMouse;
        ApplyMouseAsFinger(s, e);
    }
    void operator()(const MouseMoveEvent& e) {
        s.mousePosition = e.position;
        s.mouseDelta += e.delta;
        if (!s.mouseAsTouch && e.delta != glm::vec2(0.0f))
            s.lastDevice = InputDevice::KeyboardMouse;
        // Only a held button drags the finger. With the cursor locked the motion still counts in
        // mouseDelta, but the finger stays at the centre.
        if (s.mouseAsTouch && !s.cursorLocked && s.mouse.held[0])
            ApplyFinger(s, {Input::kMouseFingerId, FingerAction::Move, e.position});
    }
    void operator()(const ScrollEvent& e) { s.scroll += e.notches; }
    void operator()(const FingerEvent& e) {
        if (e.action == FingerAction::Down)
            s.lastDevice = InputDevice::Touch;
        ApplyFinger(s, e);
    }
    void operator()(const PadButtonEvent& e) {
        s.pad.Set(static_cast<std::size_t>(e.button), e.down);
        if (e.down)
            s.lastDevice = InputDevice::Gamepad;
    }
    void operator()(const PadAxisEvent& e) {
        // The stored value is clamped, so 1.2 reads as 1. Small drift below 0.5 is stored too but
        // does not claim the device.
        s.axes[static_cast<std::size_t>(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
        if (std::abs(e.value) >= kStickCountsAsUse)
            s.lastDevice = InputDevice::Gamepad;
    }
    void operator()(const PadConnectEvent& e) {
        // Counted, not flagged, so unplugging one of two pads keeps input alive. The floor at 0
        // absorbs a disconnect without a matching connect.
        s.padsConnected = std::max(0, s.padsConnected + (e.connected ? 1 : -1));
        if (s.padsConnected == 0) {
            // No release events can be expected from a pad that is gone. Going through Set gives
            // each held button its up edge, where a plain reset would leave the release unseen.
            for (std::size_t i = 0; i < kPadButtons; ++i)
                s.pad.Set(i, false);
            s.axes.fill(0.0f);
        }
    }
};

// Out-of-range values read as false; a negative one wraps to a huge index and fails the same test.
template <std::size_t N, typename Enum>
bool Bit(const std::bitset<N>& bits, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N && bits[index];
}

}  // namespace

bool Input::GetKey(Key key) {
    return Bit(S().keys.held, key);
}
bool Input::GetKeyDown(Key key) {
    return Bit(S().keys.down, key);
}
bool Input::GetKeyUp(Key key) {
    return Bit(S().keys.up, key);
}
bool Input::GetMouseButton(MouseButton b) {
    return Bit(S().mouse.held, b);
}
bool Input::GetMouseButtonDown(MouseButton b) {
    return Bit(S().mouse.down, b);
}
bool Input::GetMouseButtonUp(MouseButton b) {
    return Bit(S().mouse.up, b);
}
bool Input::GetGamepadButton(GamepadButton b) {
    return Bit(S().pad.held, b);
}
bool Input::GetGamepadButtonDown(GamepadButton b) {
    return Bit(S().pad.down, b);
}
bool Input::GetGamepadButtonUp(GamepadButton b) {
    return Bit(S().pad.up, b);
}

float Input::GetGamepadAxis(GamepadAxis axis) {
    const auto index = static_cast<std::size_t>(axis);
    return index < kPadAxes ? S().axes[index] : 0.0f;
}
float Input::GetPreviousGamepadAxis(GamepadAxis axis) {
    const auto index = static_cast<std::size_t>(axis);
    return index < kPadAxes ? S().previousAxes[index] : 0.0f;
}
bool Input::gamepadConnected() {
    return S().padsConnected > 0;
}

glm::vec2 Input::mousePosition() {
    return S().mousePosition;
}
glm::vec2 Input::mouseDelta() {
    return S().mouseDelta;
}
float Input::mouseScrollDelta() {
    return S().scroll;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
// at() throws std::out_of_range for a bad index, including a negative one after the cast. The
// reference, like the span from touches(), must not be kept past the next BeginFrame.
const Touch& Input::GetTouch(int index) {
    return S().touches.at(static_cast<std::size_t>(index));
}
std::span<const Touch> Input::touches() {
    return S().touches;
}

bool Input::mouseAsTouch() {
    return S().mouseAsTouch;
}
void Input::SetMouseAsTouch(bool enabled) {
    S().mouseAsTouch = enabled;
}
bool Input::cursorLocked() {
    return S().cursorLocked;
}
void Input::SetCursorLocked(bool locked) {
    S().cursorLocked = locked;
}
InputDevice Input::lastDevice() {
    return S().lastDevice;
}
// In touch mode this stays true even after a key or the gamepad was used last.
bool Input::touchIsInput() {
    const State& s = S();
    return s.mouseAsTouch || s.lastDevice == InputDevice::Touch;
}

void Input::QueueKey(Key key, bool down) {
    S().queue.emplace_back(KeyEvent{key, down});
}
void Input::QueueMouseButton(MouseButton button, bool down) {
    S().queue.emplace_back(MouseButtonEvent{button, down});
}
void Input::QueueMouseMove(glm::vec2 position, glm::vec2 delta) {
    S().queue.emplace_back(MouseMoveEvent{position, delta});
}
void Input::QueueMouseScroll(float notches) {
    S().queue.emplace_back(ScrollEvent{notches});
}
void Input::QueueFingerDown(int fingerId, glm::vec2 position) {
    S().queue.emplace_back(FingerEvent{fingerId, FingerAction::Down, position});
}
void Input::QueueFingerMove(int fingerId, glm::vec2 position) {
    S().queue.emplace_back(FingerEvent{fingerId, FingerAction::Move, position});
}
void Input::QueueFingerUp(int fingerId, glm::vec2 position) {
    S().queue.emplace_back(FingerEvent{fingerId, FingerAction::Up, position});
}
void Input::QueueFingerCancel(int fingerId) {
    S().queue.emplace_back(FingerEvent{fingerId, FingerAction::Cancel, glm::vec2(0.0f)});
}
void Input::QueueGamepadButton(GamepadButton button, bool down) {
    S().queue.emplace_back(PadButtonEvent{button, down});
}
void Input::QueueGamepadAxis(GamepadAxis axis, float value) {
    S().queue.emplace_back(PadAxisEvent{axis, value});
}
void Input::QueueGamepadConnected(bool connected) {
    S().queue.emplace_back(PadConnectEvent{connected});
}

void Input::QueueTap(glm::vec2 position) {
    State& s = S();
    // Counts up from 1000 past ids still in the touch list, since a Down for a listed finger is
    // ignored.
    int id = 1000;
    while (FindTouch(s, id))
        ++id;
    QueueFingerDown(id, position);
    QueueFingerUp(id, position);
}

// Old edges and deltas must go before the events are applied, or this frame's own would be wiped.
void Input::BeginFrame() {
    State& s = S();
    s.keys.NewFrame();
    s.mouse.NewFrame();
    s.pad.NewFrame();
    // Copied before any axis event is applied, so it holds the last frame's final values.
    s.previousAxes = s.axes;
    s.mouseDelta = glm::vec2(0.0f);
    s.scroll = 0.0f;
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Survivors default to Stationary; a move event later in this call turns them to Moved.
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    s.applying.clear();
    // The swap empties nextFrame before the replay, so lifts deferred during it wait a full frame.
    // They are applied ahead of the new queue, as they happened earlier.
    s.applying.swap(s.nextFrame);
    s.applying.insert(s.applying.end(), s.queue.begin(), s.queue.end());
    s.queue.clear();
    for (const Event& event : s.applying)
        std::visit(Apply{s}, event);
}

// Also drops events not yet applied and puts touch mode and cursor lock back to their defaults.
void Input::Reset() {
    State& s = S();
    // Kept so that the next S() call does not see a mismatch and rebuild the state again.
    const std::uint64_t generation = s.generation;
    s = State{};
    s.generation = generation;
}

}  // namespace engine
