/*
 * Turns key, mouse and gamepad codes into the names a bindings file uses, and back. One name table
 * per enum serves both directions: the enum value is the index, so naming a code is a plain array
 * read and parsing a name is a linear search through Lookup. Some names appear in several tables,
 * "A" for a key and a gamepad button for instance, so the caller must already know which kind of
 * device it is parsing for.
 */
#include "engine/input/InputCodes.h"

#include <array>

namespace engine {
namespace {

// Must keep the order of the Key enum: Unknown is 0, A is 1 and Num0 is 27, which is where "0"
// stands. Too many names fail to compile, but a missing one does not: the last entries are then
// left empty.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "Unknown",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Escape",
    "Return",
    "KeypadEnter",
    "Backspace",
    "Tab",
    "Space",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "Up",
    "Down",
    "Left",
    "Right",
    "PageUp",
    "PageDown",
    "Home",
    "End",
    "Insert",
    "Delete",
    "Minus",
    "Equals",
    "LeftBracket",
    "RightBracket",
    "Semicolon",
    "Apostrophe",
    "Comma",
    "Period",
    "Slash",
    "Backslash",
    "Backquote",
};
constexpr std::array<std::string_view, static_cast<std::size_t>(MouseButton::Count)>
    kMouseButtonNames = {"Left", "Right", "Middle", "X1", "X2"};
constexpr std::array<std::string_view, static_cast<std::size_t>(MouseAxis::Count)> kMouseAxisNames =
    {"X", "Y", "ScrollY"};
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadButton::Count)>
    kGamepadButtonNames = {"A",
                           "B",
                           "X",
                           "Y",
                           "Back",
                           "Guide",
                           "Start",
                           "LeftStick",
                           "RightStick",
                           "LeftShoulder",
                           "RightShoulder",
                           "DPadUp",
                           "DPadDown",
                           "DPadLeft",
                           "DPadRight"};
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadAxis::Count)>
    kGamepadAxisNames = {"LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight"};

// The match is exact and case-sensitive, so "escape" does not find "Escape". A search may start at
// `first` to keep earlier entries from being found by name.
template <typename Enum, std::size_t N>
std::optional<Enum> Lookup(const std::array<std::string_view, N>& names, std::string_view name,
                           std::size_t first = 0) {
    for (std::size_t i = first; i < N; ++i) {
        if (names[i] == name)
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace

// The index is not checked, so Count must not be passed: it is one past the last name.
std::string_view KeyName(Key key) {
    return kKeyNames[static_cast<std::size_t>(key)];
}
std::optional<Key> KeyFromName(std::string_view name) {
    // "Enter" is a second spelling for the main key. KeyName still gives "Return", so a name read
    // as "Enter" is written back as "Return".
    if (name == "Enter")
        return Key::Return;
    // Starting at 1 leaves out Key::Unknown, so the text "Unknown" is refused like any other bad
    // name.
    return Lookup<Key>(kKeyNames, name, 1);
}
std::string_view MouseButtonName(MouseButton button) {
    return kMouseButtonNames[static_cast<std::size_t>(button)];
}
std::optional<MouseButton> MouseButtonFromName(std::string_view name) {
    return Lookup<MouseButton>(kMouseButtonNames, name);
}
std::optional<MouseAxis> MouseAxisFromName(std::string_view name) {
    return Lookup<MouseAxis>(kMouseAxisNames, name);
}
std::string_view GamepadButtonName(GamepadButton button) {
    return kGamepadButtonNames[static_cast<std::size_t>(button)];
}
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    return Lookup<GamepadButton>(kGamepadButtonNames, name);
}
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
    return Lookup<GamepadAxis>(kGamepadAxisNames, name);
}

}  // namespace engine
