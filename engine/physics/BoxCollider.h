#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box, `size` across, centred at `center` in the object's frame.
class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    void SetCenter(const glm::vec3& center);
    void SetSize(const glm::vec3& size);

    glm::vec3 ShapeCentre() const override { return center_; }
    BuiltShape BuildShape(const glm::vec3& scale) const override;

private:
    glm::vec3 center_{0.0f};  ///< [m]
    glm::vec3 size_{1.0f};    ///< edge lengths before scaling [m]
};

}  // namespace engine
