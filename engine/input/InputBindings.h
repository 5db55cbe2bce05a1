#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Where an action's value comes from.
struct InputSource {
    enum class Kind : std::uint8_t { Key, MouseButton, MouseAxis, GamepadButton, GamepadAxis };
    Kind kind = Kind::Key;
    int code = 0;  ///< the Key, MouseButton, MouseAxis, GamepadButton or GamepadAxis value

    bool operator==(const InputSource&) const = default;
};

enum class ActionType { Button, Axis };

struct InputActionDefinition {
    int id = 0;
    std::string name;
    ActionType type = ActionType::Button;
    std::vector<InputSource> positive;  ///< buttons (or a stick pushed past half way)
    std::vector<InputSource> negative;  ///< the other end of an axis
    std::vector<InputSource> axes;      ///< sticks, triggers and mouse motion

    bool operator==(const InputActionDefinition&) const = default;
};

// The actions one category makes live (a menu, gameplay, a modal box...).
struct InputMapDefinition {
    std::string name;
    int category = 0;
    bool enabledAtStart = true;
    std::vector<int> actionIds;

    bool operator==(const InputMapDefinition&) const = default;
};

struct InputBindings {
    std::vector<InputActionDefinition> actions;
    std::vector<InputMapDefinition> maps;
    int crosshairTapAction = -1;  ///< acts on what the crosshair points at (keys and pad)
    float mouseAxisScale = 0.1f;  ///< axis units per pixel of mouse motion
    float stickDeadZone = 0.2f;   ///< stick values below this read 0

    const InputActionDefinition* FindAction(int id) const;
    bool operator==(const InputBindings&) const = default;
};

}  // namespace engine
