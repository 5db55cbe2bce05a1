#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class ColliderProxy;
class Rigidbody;
struct BuiltShape;

// A solid shape or trigger volume on a game object. It is in the physics world while it is
// enabled on an active object: queries see it and trigger events come from it. Its layer is the
// object's layer, and the object's scale applies to the shape.
//
// Leaving the world (component disabled, object deactivated, destroyed) ends its trigger
// overlaps at once: the other object hears OnTriggerExit straight away, and so does this object
// when it is still active (the collider alone was disabled). An object that is being
// deactivated or destroyed hears nothing.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    /// Building geometry that never moves (walls, floors, steps). It blocks queries, characters
    /// and falling bodies as usual but is never paired with a trigger: it cannot walk into one.
    /// Set it before the object is first active.
    bool isStatic = false;

    // The rigid body this collider moves with, if it carries one.
    Rigidbody* attachedRigidbody() const;

    // Offset of the shape from the object's origin, in the object's unscaled frame [m].
    virtual glm::vec3 ShapeCentre() const = 0;
    // Makes the Bullet shape for the object's world scale.
    virtual BuiltShape BuildShape(const glm::vec3& scale) const = 0;
    // Meshes are static only: a rigid body never takes one for its shape.
    virtual bool CanMove() const { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shape parameters changed: rebuild while in the world.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    bool isTrigger_ = false;
    ColliderProxy* proxy_ = nullptr;  // set while in the world
    std::uint64_t worldSerial_ = 0;   // order of joining the world, for event order
};

}  // namespace engine
