/*
 * Builds a Bullet ball from a radius and a scale, and reports each change of radius or centre
 * through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BuiltShape.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

BuiltShape SphereCollider::BuildShape(const glm::vec3& scale) const {
    glm::vec3 size = glm::abs(scale);
    BuiltShape built;
    // A radius of 0.5 at scale (1, -3, 2) gives 1.5.
    built.shape = std::make_unique<btSphereShape>(radius_ * std::max({size.x, size.y, size.z}));
    return built;
}

}  // namespace engine
