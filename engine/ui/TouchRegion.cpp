/*
 * Lends its screen area to a dynamic joystick: the start of a drag places the stick under the
 * finger, and later moves and the end are passed on to it.
 */
#include "engine/ui/TouchRegion.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TouchJoystick.h"

namespace engine {

bool TouchRegion::WantsPress() const {
    const TouchJoystick* stick = joystick.Get();
    return interactable && isActiveAndEnabled() && stick && stick->mode == JoystickMode::Dynamic &&
           stick->WantsDrag();
}

void TouchRegion::LateUpdate() {
    const bool catches = WantsPress();
    // Refreshed each frame, as the stick's mode and usability can change at any time.
    for (Graphic* graphic : gameObject().GetComponents<Graphic>())
        graphic->raycastTarget = catches;
}

void TouchRegion::OnBeginDrag(const PointerEvent& event) {
    if (TouchJoystick* stick = joystick.Get())
        stick->PlaceAt(event);
}

void TouchRegion::OnDrag(const PointerEvent& event) {
    if (TouchJoystick* stick = joystick.Get())
        stick->OnDrag(event);
}

void TouchRegion::OnEndDrag(const PointerEvent& event) {
    // Passed on without asking WantsPress, so a drag already begun can still release the stick.
    if (TouchJoystick* stick = joystick.Get())
        stick->OnEndDrag(event);
}

}  // namespace engine
