#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class ColliderProxy;

// How AddForce changes a body's motion.
enum class ForceMode {
    Force,           ///< [N], spread over the next physics step; mass matters
    Acceleration,    ///< [m/s²], over the next step; mass does not matter
    Impulse,         ///< [N·s], at once; mass matters
    VelocityChange,  ///< [m/s], at once; mass does not matter
};

// Lets the physics step move the object: gravity, forces, contacts with other colliders. It
// takes the first collider on its own object for its shape (a solid one before a trigger; never
// a mesh) and writes the pose back to the transform after every step, so colliders on child
// objects follow it. A kinematic body is moved by its transform and pushes others.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float kilograms);
    float drag() const { return drag_; }
    void SetDrag(float perSecond);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float perSecond);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& metresPerSecond);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // Moves the body with its object; picked up by the next step.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // Bullet puts a body that has stayed still for a while to sleep until something touches it.
    bool IsSleeping() const;
    void WakeUp();
    // False while the object carries no collider that can move.
    bool hasCollider() const { return proxy_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderProxy;
    friend class PhysicsWorld;

    void Reconfigure();
    // Forces wait for the step; drag is applied with them.
    void ApplyBeforeStep(float seconds);

    // tuning
    float mass_ = 1.0f;          ///< [kg]
    float drag_ = 0.0f;          ///< share of linear speed lost per second [1/s]
    float angularDrag_ = 0.05f;  ///< share of spin lost per second [1/s]
    bool useGravity_ = true;
    bool isKinematic_ = false;

    // state
    ColliderProxy* proxy_ = nullptr;   // the collider whose Bullet body this is
    glm::vec3 pendingForce_{0.0f};     ///< summed until the next step [N]
    glm::vec3 velocity_{0.0f};         ///< kept while there is no Bullet body [m/s]
    glm::vec3 angularVelocity_{0.0f};  ///< kept while there is no Bullet body [rad/s]
};

}  // namespace engine
