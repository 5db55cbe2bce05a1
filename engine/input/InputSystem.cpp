/*
 * Polls before Input::BeginFrame, and updates the map last, so handlers see this frame's events.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace engine {

void InputSystem::BeginFrame() {
    if (source_)
        source_->Poll();
    Input::BeginFrame();
    map_.Update();
}

}  // namespace engine
