#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include <glm/glm.hpp>

#include "engine/input/InputSystem.h"

union SDL_Event;

namespace engine {

class Window;

// Turns SDL's events into the engine's: keys, mouse, fingers and game controllers go to Input's
// queue, the window's size to Application, focus to the runtime, and closing the window to a
// quit. Escape releases mouse look; F11 or Alt+Enter toggles full screen.
class EventPump : public InputEventSource {
public:
    // Without a window (tests) there is no resizing, full screen or mouse capture to apply.
    explicit EventPump(Window* window = nullptr);
    ~EventPump() override;

    void Poll() override;
    void Handle(const SDL_Event& event);
    bool quitRequested() const { return quitRequested_; }

private:
    glm::vec2 ToScreen(float windowX, float windowY) const;
    int FingerId(std::int64_t sdlFinger);

    Window* window_;
    bool quitRequested_ = false;
    bool mouseCaptured_ = false;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> ours
    int nextFinger_ = 1;
    std::map<std::int32_t, void*> controllers_;  // joystick instance id -> controller
};

}  // namespace engine
