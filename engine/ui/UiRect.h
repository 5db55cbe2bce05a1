#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle in screen pixels: origin at the bottom-left, +y up.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(const glm::vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    UiRect Intersect(const UiRect& other) const {
        UiRect result{glm::max(min, other.min), glm::min(max, other.max)};
        result.max = glm::max(result.max, result.min);
        return result;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
