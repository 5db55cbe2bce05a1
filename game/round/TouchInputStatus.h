#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TouchJoystick;
class TouchPad;
}  // namespace engine

namespace game {

// Switches the on-screen stick and look pad with INPUT_ON and INPUT_OFF, so whatever takes
// control from the player (pause, enemy view, a kill) takes the touch controls too.
class TouchInputStatus : public engine::Component {
public:
    engine::Ref<engine::TouchJoystick> joystick;
    engine::Ref<engine::TouchPad> touchpad;

    void InputOn();
    void InputOff();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
