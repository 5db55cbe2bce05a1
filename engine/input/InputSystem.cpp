#include "engine/input/InputSystem.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace engine {

void InputSystem::BeginFrame() {
    if (source_)
        source_->Poll();
    Input::BeginFrame();
    map_.Update();
    // With the cursor locked for mouse look, the tap key lands a finger on the crosshair.
    const int tapAction = map_.bindings().crosshairTapAction;
    if (tapAction >= 0 && Input::cursorLocked() && Input::mouseAsTouch() &&
        map_.GetButtonDown(tapAction)) {
        Input::TapNow(glm::vec2(Application::screenWidth(), Application::screenHeight()) * 0.5f);
    }
}

}  // namespace engine
