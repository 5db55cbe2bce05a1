#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/BuiltShape.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

BuiltShape BoxCollider::BuildShape(const glm::vec3& scale) const {
    glm::vec3 half = 0.5f * size_ * glm::abs(scale);
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // Bullet keeps its margin inside the box; a plank thinner than the margin would turn inside
    // out, so the margin shrinks with it.
    float thinnest = std::min({half.x, half.y, half.z});
    if (thinnest < box->getMargin())
        box->setMargin(thinnest);
    BuiltShape built;
    built.shape = std::move(box);
    return built;
}

}  // namespace engine
