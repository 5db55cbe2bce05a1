#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box, as centre and half size [m].
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    static Bounds FromMinMax(const glm::vec3& low, const glm::vec3& high) {
        return {(low + high) * 0.5f, (high - low) * 0.5f};
    }
    // The box around this one after `matrix` moved, turned and scaled it.
    Bounds Transformed(const glm::mat4& matrix) const {
        const glm::vec3 c = glm::vec3(matrix * glm::vec4(center, 1.0f));
        const glm::mat3 m(matrix);
        const glm::vec3 e =
            glm::abs(m[0]) * extents.x + glm::abs(m[1]) * extents.y + glm::abs(m[2]) * extents.z;
        return {c, e};
    }
};

}  // namespace engine
