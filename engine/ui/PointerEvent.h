#pragma once

#include <glm/glm.hpp>

namespace engine {

// One finger or the mouse, as the interface sees it. Positions are screen pixels with the
// origin at the bottom-left.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};       ///< [px]
    glm::vec2 pressPosition{0.0f};  ///< where it went down [px]
    glm::vec2 delta{0.0f};          ///< since the last event of this pointer [px]
};

enum class MoveDirection { Left, Right, Up, Down };

}  // namespace engine
