/*
 * Holds a capsule's dimensions and builds its Bullet shape from them; the setters store a value
 * first and then call ShapeChanged, so a rebuild sees the new one.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BuiltShape.h"

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::abs(height);
    ShapeChanged();
}

BuiltShape CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    glm::vec3 size = glm::abs(scale);
    // Radius 0.5 and height 2 at scale (1, 2, 3) give radius 1.5, height 4 and a straight part of
    // 1.
    float radius = radius_ * std::max(size.x, size.z);
    float height = height_ * size.y;
    BuiltShape built;
    // Bullet measures only the straight part between the caps.
    built.shape = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
    return built;
}

}  // namespace engine
