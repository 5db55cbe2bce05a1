#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// How a motion moves its target away from the target's rest pose this frame. The offset is in
// the target's own rest frame (+Z is where it faces), the rotation turns it about its own axes
// and the scale multiplies its rest scale. Poses of several motions on one target combine.
struct MotionPose {
    glm::vec3 offset{0.0f};  ///< [m]
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    MotionPose& operator+=(const MotionPose& other) {
        offset += other.offset;
        rotation = rotation * other.rotation;
        scale *= other.scale;
        return *this;
    }
};

}  // namespace engine
