#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

// The six planes of what a camera sees, taken from its view-projection matrix (clip depth -1..1).
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection) {
        const glm::mat4 m = glm::transpose(viewProjection);
        planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (glm::vec4& plane : planes_)
            plane /= glm::length(glm::vec3(plane));
    }
    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& box) const {
        for (const glm::vec4& plane : planes_) {
            const glm::vec3 n(plane);
            const float reach = glm::dot(glm::abs(n), box.extents);
            if (glm::dot(n, box.center) + plane.w < -reach)
                return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
