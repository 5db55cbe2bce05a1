#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// What the player asks of the first-person controller this frame: movement from the input
// map's Vertical and Horizontal axes (keys, left stick) plus the on-screen joystick, running
// from the Run button, and look from Mouse_X and Mouse_Y (mouse, right stick) plus drags on the
// on-screen touch pad. The touch controls are fed in by the interface through SetMoveVector and
// SetLookDelta, which is also how tests and the autoplay bot drive the player.
class FirstPersonInput : public Component {
public:
    // tuning (SetAsDefault / RestoreDefaults cover these)
    glm::vec2 lookSensitivity{5.0f, 5.0f};  ///< turn per unit of look axis, x and y [degrees]
    float touchLookScale = 0.05f;           ///< look axis units per pixel dragged on the touch pad
    bool invertLook = false;                ///< pushing up looks down

    // input map action ids
    int runAction = 8;
    int verticalAction = 16;
    int horizontalAction = 17;
    int lookXAction = 18;
    int lookYAction = 19;

    // Wanted movement: x to the right, y forwards, at most 1 long.
    glm::vec2 moveVector() const;
    bool runHeld() const;
    // Look asked for since the last call [degrees]: x turns right, y looks up. Each frame's
    // mouse and stick input is handed out once.
    glm::vec2 ConsumeLook();

    // The touch pad's drag this frame [px]; drags add up until the look is taken.
    void SetLookDelta(const glm::vec2& pixels) { touchLook_ += pixels; }
    // The on-screen joystick, x right and y forwards, each -1..1; held until changed.
    void SetMoveVector(const glm::vec2& direction) { touchMove_ = direction; }

    // Makes the current tuning the one RestoreDefaults goes back to.
    void SetAsDefault();
    void RestoreDefaults();

protected:
    void Awake() override;

private:
    struct Tuning {
        glm::vec2 lookSensitivity;
        float touchLookScale;
        bool invertLook;
    };
    Tuning defaults_{};
    glm::vec2 touchLook_{0.0f};
    glm::vec2 touchMove_{0.0f};
    std::uint64_t lookTakenFrame_ = UINT64_MAX;
};

}  // namespace engine
