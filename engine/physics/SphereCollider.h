#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center`. A non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    float radius() const { return radius_; }
    void SetCenter(const glm::vec3& center);
    void SetRadius(float radius);

    glm::vec3 ShapeCentre() const override { return center_; }
    BuiltShape BuildShape(const glm::vec3& scale) const override;

private:
    glm::vec3 center_{0.0f};  ///< [m]
    float radius_ = 0.5f;     ///< before scaling [m]
};

}  // namespace engine
