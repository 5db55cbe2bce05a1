#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule standing along the object's Y axis: `height` from end to end, `radius` around it.
// A height under two radii gives a ball. Scale: Y stretches the height, the larger of X and Z
// the radius.
class CapsuleCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    void SetCenter(const glm::vec3& center);
    void SetRadius(float radius);
    void SetHeight(float height);

    glm::vec3 ShapeCentre() const override { return center_; }
    BuiltShape BuildShape(const glm::vec3& scale) const override;

private:
    glm::vec3 center_{0.0f};  ///< [m]
    float radius_ = 0.5f;     ///< before scaling [m]
    float height_ = 2.0f;     ///< end to end, caps included, before scaling [m]
};

}  // namespace engine
