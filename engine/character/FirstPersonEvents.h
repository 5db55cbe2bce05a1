#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class Component;

// One footstep of the player, heard when a foot comes down.
struct FootstepEvent {
    glm::vec3 position{0.0f};  ///< the feet [m]
    int foot = 0;              ///< 0 left, 1 right; they alternate
    int index = 0;             ///< steps taken since the footsteps component started
    float speed = 0.0f;        ///< horizontal speed when the foot came down [m/s]
    bool running = false;
};

// A named state of one of the first-person components went on or off.
struct FirstPersonStateEvent {
    const Component* source = nullptr;  ///< the controller, the camera or the footsteps
    std::string_view state;
    bool on = false;
};

}  // namespace engine
