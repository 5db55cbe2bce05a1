#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       ///< [px]
    glm::vec2 deltaPosition{0.0f};  ///< moved since the last frame [px]
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace engine
