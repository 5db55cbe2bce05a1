#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;

// What a ray or sphere cast struck. For a sphere cast `distance` is how far the sphere's centre
// travelled and `point` is where its surface touched.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   ///< world point of contact [m]
    glm::vec3 normal{0.0f};  ///< surface normal at the contact, unit length
    float distance = 0.0f;   ///< along the cast direction from the origin [m]
};

}  // namespace engine
