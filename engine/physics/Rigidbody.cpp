/*
 * Keeps a rigid body's tuning and connects it to the Bullet body behind proxy_. Mass, gravity and
 * kinematic changes go through Reconfigure, which has PhysicsWorld refresh the collider, while
 * drag and pending forces wait for ApplyBeforeStep. Velocity is read from the Bullet body while
 * there is one and it is not kinematic; otherwise the stored fields answer.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

Rigidbody::~Rigidbody() {
    // Current() creates the world on first use, so Exists() is asked first: tearing down must not
    // bring up a new one.
    if (proxy_ && PhysicsWorld::Exists())
        PhysicsWorld::Current().Detach(*this);
}

void Rigidbody::SetMass(float kilograms) {
    mass_ = std::max(0.0f, kilograms);
    Reconfigure();
}

void Rigidbody::SetDrag(float perSecond) {
    // Needs no Reconfigure, as ApplyBeforeStep reads the value afresh.
    drag_ = std::max(0.0f, perSecond);
}

void Rigidbody::SetAngularDrag(float perSecond) {
    angularDrag_ = std::max(0.0f, perSecond);
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use)
        return;
    useGravity_ = use;
    Reconfigure();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic)
        return;
    // Without a proxy, velocities set in advance are kept.
    if (proxy_ && !kinematic)
        velocity_ = angularVelocity_ = glm::vec3(0.0f);  // a kinematic body had no motion
    isKinematic_ = kinematic;
    Reconfigure();
}

glm::vec3 Rigidbody::velocity() const {
    if (proxy_ && !isKinematic_)
        return ToGlm(proxy_->body().getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& metresPerSecond) {
    velocity_ = metresPerSecond;
    if (proxy_ && !isKinematic_) {
        proxy_->body().setLinearVelocity(ToBullet(metresPerSecond));
        // Bullet does not move a sleeping body, so the new velocity would have no effect until
        // something woke it.
        proxy_->body().activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (proxy_ && !isKinematic_)
        return ToGlm(proxy_->body().getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (proxy_ && !isKinematic_) {
        proxy_->body().setAngularVelocity(ToBullet(radiansPerSecond));
        proxy_->body().activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_)
        return;
    // Impulse and VelocityChange act now through SetVelocity, so repeated calls add up; the other
    // two modes gather until the step. With a mass of 2 kg, an Impulse of 10 adds 5 m/s and an
    // Acceleration of 3 adds 6 N, given a minimumMass of 2 or less.
    float mass = std::max(mass_, PhysicsWorld::Current().settings().minimumMass);
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force * mass;
            break;
        case ForceMode::Impulse:
            SetVelocity(velocity() + force / mass);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + force);
            break;
    }
    if (proxy_)
        proxy_->body().activate(true);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    transform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
    return proxy_ && !isKinematic_ && !proxy_->body().isActive();
}

void Rigidbody::WakeUp() {
    if (proxy_)
        proxy_->body().activate(true);
}

void Rigidbody::Reconfigure() {
    if (proxy_)
        PhysicsWorld::Current().Refresh(proxy_->collider());
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Attach(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld::Exists())
        PhysicsWorld::Current().Detach(*this);
}

void Rigidbody::ApplyBeforeStep(float seconds) {
    btRigidBody& body = proxy_->body();
    // Dividing instead of subtracting means even a large drag cannot reverse the motion. At 10 m/s
    // with drag 0.5 and a 0.02 s step, 10 / 1.01 leaves about 9.9 m/s.
    if (drag_ > 0.0f)
        body.setLinearVelocity(body.getLinearVelocity() / (1.0f + drag_ * seconds));
    if (angularDrag_ > 0.0f)
        body.setAngularVelocity(body.getAngularVelocity() / (1.0f + angularDrag_ * seconds));
    if (pendingForce_ != glm::vec3(0.0f)) {
        body.applyCentralForce(ToBullet(pendingForce_));
        pendingForce_ = glm::vec3(0.0f);
    }
}

}  // namespace engine
