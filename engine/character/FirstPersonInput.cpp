/*
 * Merges touch controls with the active input map into a movement vector and a look turn. The
 * on-screen joystick's value persists between reads, while touch drags are emptied by ConsumeLook,
 * so look suits a single consumer. With no active map the touch values still work.
 */
#include "engine/character/FirstPersonInput.h"

#include "engine/core/Time.h"
#include "engine/input/InputMap.h"

namespace engine {

void FirstPersonInput::Awake() {
    SetAsDefault();
}

glm::vec2 FirstPersonInput::moveVector() const {
    glm::vec2 move = touchMove_;
    if (const InputMap* map = InputMap::Active())
        move += glm::vec2(map->GetAxis(horizontalAction), map->GetAxis(verticalAction));
    float length = glm::length(move);
    // Only ever shortens: stick (1, 0) plus joystick (0, 1) is 1.41 long and becomes about (0.71,
    // 0.71), while a half push stays a half.
    return length > 1.0f ? move / length : move;
}

bool FirstPersonInput::runHeld() const {
    const InputMap* map = InputMap::Active();
    return map && map->GetButton(runAction);
}

glm::vec2 FirstPersonInput::ConsumeLook() {
    glm::vec2 axes = touchLook_ * touchLookScale;
    touchLook_ = glm::vec2(0.0f);
    const InputMap* map = InputMap::Active();
    // A second call in the same frame gets only newly added drags; counting the axes again would
    // double the turn.
    if (map && lookTakenFrame_ != Time::frameCount()) {
        axes += glm::vec2(map->GetAxis(lookXAction), map->GetAxis(lookYAction));
        lookTakenFrame_ = Time::frameCount();
    }
    glm::vec2 look = axes * lookSensitivity;
    if (invertLook)
        look.y = -look.y;
    return look;
}

void FirstPersonInput::SetAsDefault() {
    defaults_ = {lookSensitivity, touchLookScale, invertLook};
}

void FirstPersonInput::RestoreDefaults() {
    lookSensitivity = defaults_.lookSensitivity;
    touchLookScale = defaults_.touchLookScale;
    invertLook = defaults_.invertLook;
}

}  // namespace engine
