#pragma once

#include <glm/glm.hpp>

namespace engine {

class Graphic;
class UiSystem;

// Finds the topmost graphic under a screen point that catches taps.
class UiRaycaster {
public:
    static Graphic* TopmostAt(const UiSystem& ui, const glm::vec2& screenPoint);
};

}  // namespace engine
