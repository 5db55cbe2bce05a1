/*
 * Drains SDL's event queue and sorts each event by type: input goes to Input's queue in the
 * engine's own codes and y-up screen positions, focus to the runtime, a quit to Application. The
 * small converters at the top turn SDL's codes into the engine's, and codes they don't know are
 * dropped. Poll is the regular entry: it runs Handle on each waiting event, then brings the screen
 * size and the mouse capture into line with the window. Fingers and controllers are remembered
 * between events, because later events name them only by id.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// Works from scancodes, which name a key's place on the board and not the letter printed on it, so
// bindings stay put when the keyboard layout changes. The three ranges need Key to list A to Z,
// Num1 to Num9 and F1 to F12 in unbroken runs, in SDL's order: SDL_SCANCODE_C lies 2 past A and
// becomes Key::A + 2. Reordering Key would silently remap keys here.
Key ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    // Zero can't join the digit range above: SDL places it after 9, not before 1.
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_KP_ENTER:
            return Key::KeypadEnter;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Apostrophe;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_GRAVE:
            return Key::Backquote;
        default:
            return Key::Unknown;
    }
}

// Nothing comes back for a button beyond these five, and Handle then queues no event.
std::optional<MouseButton> ToMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_X1:
            return MouseButton::X1;
        case SDL_BUTTON_X2:
            return MouseButton::X2;
        default:
            return std::nullopt;
    }
}

// SDL names buttons by their place on a standard pad, so A is the lower face button whatever is
// printed on it.
std::optional<GamepadButton> ToPadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        default:
            return std::nullopt;
    }
}

std::optional<GamepadAxis> ToPadAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::TriggerRight;
        default:
            return std::nullopt;
    }
}

}  // namespace

// SDL counts the starts of a subsystem, so this one pairs with the quit in the destructor and
// events stay up while another user, such as Window, still holds them.
EventPump::EventPump(Window* window) : window_(window) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

// Controllers still plugged in at the end are closed here; those pulled out earlier were closed
// and erased by Handle, so none is closed twice.
EventPump::~EventPump() {
    for (auto& [id, controller] : controllers_)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Events go first, so that a cursor lock released by Escape in this batch reaches the window in
// the same call. A direct call to Handle skips the size and capture steps until the next Poll.
void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    if (window_) {
        // Compared on each poll instead of waiting for a resize event, so the first poll also
        // picks up the size the window opened with.
        const glm::ivec2 size = window_->size();
        if (size.x != Application::screenWidth() || size.y != Application::screenHeight())
            Application::SetScreenSize(size.x, size.y);
        // mouseCaptured_ holds what the window was last told, so SDL is called only when the lock
        // changes, whoever changed it.
        if (Input::cursorLocked() != mouseCaptured_) {
            mouseCaptured_ = Input::cursorLocked();
            window_->SetMouseCaptured(mouseCaptured_);
        }
    }
}

// SDL gives mouse positions in window units from the top left; the engine wants drawable pixels
// from the bottom left. On a high-DPI window of 1280x720 units with 2560x1440 pixels the scale is
// 2, so (100, 50) becomes (200, 100) and then, with a screen height of 1440, (200, 1340).
glm::vec2 EventPump::ToScreen(float windowX, float windowY) const {
    glm::vec2 scale(1.0f);
    if (window_) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window_->handle(), &w, &h);
        const glm::ivec2 drawable = window_->size();
        // A window reporting a zero size keeps scale 1, which avoids a division by zero.
        if (w > 0 && h > 0)
            scale = glm::vec2(drawable) / glm::vec2(w, h);
    }
    const glm::vec2 pixels = glm::vec2(windowX, windowY) * scale;
    return {pixels.x, static_cast<float>(Application::screenHeight()) - pixels.y};
}

// Gives a finger a small number at first sight and the same one until it lifts. Numbers are not
// handed out again: if the first finger lifts and touches again it is 2, even when SDL reuses its
// id, so a new touch can't be taken for the old one.
int EventPump::FingerId(std::int64_t sdlFinger) {
    auto found = fingers_.find(sdlFinger);
    if (found != fingers_.end())
        return found->second;
    return fingers_[sdlFinger] = nextFinger_++;
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            // Focus can change while no runtime exists, and then there is nobody to tell.
            if (!Runtime::Exists())
                break;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                Runtime::Current().SetFocus(true);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Runtime::Current().SetFocus(false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system repeats a held key; dropping the repeats leaves one press and one
            // release.
            if (event.key.repeat)
                break;
            const bool down = event.type == SDL_KEYDOWN;
            const Key key = ToKey(event.key.keysym.scancode);
            // No break follows, so the same Escape press is still queued as a key for the game.
            if (down && key == Key::Escape && Input::cursorLocked())
                Input::SetCursorLocked(false);  // the player wants the mouse back
            const bool altEnter = key == Key::Return && (event.key.keysym.mod & KMOD_ALT);
            // The press that toggles full screen is kept from the game, but its release falls
            // through and is queued. Alt was already queued as a key of its own. Without a window
            // both keys are ordinary input. Alt with the keypad's Enter doesn't count, since that
            // maps to KeypadEnter.
            if (down && window_ && (key == Key::F11 || altEnter)) {
                window_->ToggleFullscreen();
                break;
            }
            if (key != Key::Unknown)
                Input::QueueKey(key, down);
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; letting them through would count each
            // touch twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;  // fingers arrive as fingers
            // The position is scaled and flipped by ToScreen, while the movement stays in SDL's
            // units with only y turned over: a move of 5 up arrives as yrel -5 and is queued as
            // +5.
            Input::QueueMouseMove(
                ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                {static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID)
                break;
            if (auto button = ToMouseButton(event.button.button))
                Input::QueueMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            Input::QueueMouseScroll(static_cast<float>(event.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 from the top left, so they need the screen size but
            // not ToScreen's scale. On a 1280x720 screen (0.25, 0.25) becomes (320, 540).
            const glm::vec2 at(
                event.tfinger.x * static_cast<float>(Application::screenWidth()),
                (1.0f - event.tfinger.y) * static_cast<float>(Application::screenHeight()));
            const int id = FingerId(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                Input::QueueFingerDown(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                Input::QueueFingerMove(id, at);
            } else {
                Input::QueueFingerUp(id, at);
                // Forgotten only after the release has been queued under its number, so that the
                // next touch with this SDL id starts a new one.
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // On arrival `which` is a device index, good only for opening; on removal it is the
            // instance id. The map is therefore keyed by the instance id, asked for once the
            // controller is open. One that fails to open is not announced.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const auto id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                controllers_[id] = controller;
                Input::QueueGamepadConnected(true);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A device that was never opened here isn't in the map, and its removal is ignored.
            if (auto found = controllers_.find(event.cdevice.which); found != controllers_.end()) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second));
                controllers_.erase(found);
                Input::QueueGamepadConnected(false);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = ToPadButton(event.cbutton.button))
                Input::QueueGamepadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto axis = ToPadAxis(event.caxis.axis)) {
                // Sticks span -32768 to 32767, so full right gives exactly 1 and full left a hair
                // below -1. Triggers start at 0 and reach 1.
                float value = static_cast<float>(event.caxis.value) / 32767.0f;
                if (*axis == GamepadAxis::LeftY || *axis == GamepadAxis::RightY)
                    value = -value;  // SDL reads down as positive; we read up
                Input::QueueGamepadAxis(*axis, value);
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
