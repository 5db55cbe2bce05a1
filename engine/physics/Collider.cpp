/*
 * Puts a collider into the physics world when it is enabled and takes it out when disabled. While
 * proxy_ is set, trigger and shape changes go to the world's Refresh; otherwise they are only
 * stored.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Normally gone in OnDisable; this covers a runtime torn down around the collider.
    if (proxy_ && PhysicsWorld::Exists())
        PhysicsWorld::Current().Remove(*this, false);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger)
        return;
    isTrigger_ = trigger;
    if (proxy_)
        PhysicsWorld::Current().Refresh(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The body is known through the proxy alone, so outside the world this is null.
    return proxy_ ? proxy_->rigidbody() : nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    if (proxy_ && PhysicsWorld::Exists())
        PhysicsWorld::Current().Remove(*this);
}

void Collider::ShapeChanged() {
    if (proxy_)
        PhysicsWorld::Current().Refresh(*this);
}

}  // namespace engine
