/*
 * Two message handlers, registered from Awake to OnDestroy, set the touch controls to a fixed
 * state rather than toggling them, so a repeated message changes nothing. A missing stick or pad
 * is skipped.
 */
#include "game/round/TouchInputStatus.h"

#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchPad.h"
#include "game/core/Messenger.h"

namespace game {

void TouchInputStatus::Awake() {
    Messenger::addObserver(Messages::INPUT_ON, this, &TouchInputStatus::InputOn);
    Messenger::addObserver(Messages::INPUT_OFF, this, &TouchInputStatus::InputOff);
}

void TouchInputStatus::OnDestroy() {
    // The observers were added with this object's pointer, so they must be removed before it dies,
    // with the same message and method.
    Messenger::removeObserver(Messages::INPUT_ON, this, &TouchInputStatus::InputOn);
    Messenger::removeObserver(Messages::INPUT_OFF, this, &TouchInputStatus::InputOff);
}

void TouchInputStatus::InputOn() {
    if (engine::TouchJoystick* stick = joystick.Get()) {
        stick->interactable = true;
        stick->visible = true;
    }
    if (engine::TouchPad* pad = touchpad.Get())
        pad->interactable = true;
}

void TouchInputStatus::InputOff() {
    if (engine::TouchJoystick* stick = joystick.Get()) {
        stick->interactable = false;
        stick->visible = false;
    }
    // The pad only stops reacting; unlike the stick, its visibility is not touched.
    if (engine::TouchPad* pad = touchpad.Get())
        pad->interactable = false;
}

}  // namespace game
