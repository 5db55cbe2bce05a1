/*
 * Defines the codes for keys, mouse and gamepad that bindings and input queries share, with
 * conversions to and from their written names. The enumerators count up from 0 without gaps and
 * index the name tables, so adding or moving one means changing its table in the same place.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Keys by their place on a US keyboard, so WASD stays WASD on any layout.
enum class Key : std::uint16_t {
    // Zero, so a value-initialised Key means no key.
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    // Written "0" to "9" in a file; the prefix is there because an identifier cannot start with a
    // digit.
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Escape,
    Return,
    KeypadEnter,
    Backspace,
    Tab,
    Space,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    Insert,
    Delete,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Semicolon,
    Apostrophe,
    Comma,
    Period,
    Slash,
    Backslash,
    Backquote,
    // Not a key: it sizes the name table and must stay last.
    Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, X1, X2, Count };
enum class MouseAxis : std::uint8_t { X, Y, ScrollY, Count };

enum class GamepadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};
// Sticks read +1 right and up; triggers 0 released to 1 pulled.
enum class GamepadAxis : std::uint8_t {
    LeftX,
    LeftY,
    RightX,
    RightY,
    TriggerLeft,
    TriggerRight,
    Count
};

// Names as a bindings file writes them ("LeftShift", "Escape", "DPadUp", "LeftY").
std::string_view KeyName(Key key);
// Also accepts "Enter" for Return; gives nullopt for a name it does not know.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view MouseButtonName(MouseButton button);
std::optional<MouseButton> MouseButtonFromName(std::string_view name);
std::optional<MouseAxis> MouseAxisFromName(std::string_view name);
std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);

}  // namespace engine
