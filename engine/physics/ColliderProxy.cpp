/*
 * Mirrors one collider into a Bullet body and keeps the two in step. ReadPose carries the
 * transform into Bullet and WritePose carries a simulated pose back; both record the transform's
 * change stamp, which TransformMoved compares to find later moves. Configure sets the body up as
 * simulated, kinematic or static from the trigger flag and rigidbody_, and runs again after each
 * rebuild or change of rigid body. Shape, role and pose changes draw new versions from one shared
 * counter.
 */
#include "engine/physics/ColliderProxy.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

// The scale is recorded before ReadPose compares against it. With no rigid body attached yet, the
// body starts out static.
ColliderProxy::ColliderProxy(Collider& collider) : collider_(collider) {
    builtScale_ = collider_.transform().lossyScale();
    built_ = collider_.BuildShape(builtScale_);
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, built_.shape.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    Configure();
    ReadPose();
}

// Defined here because the header only declares btRigidBody, and unique_ptr needs the full type to
// delete it. The body goes before the shape it points to, as members are destroyed in reverse
// order.
ColliderProxy::~ColliderProxy() = default;

bool ColliderProxy::isSimulated() const {
    return rigidbody_ && !rigidbody_->isKinematic();
}

int ColliderProxy::filterGroup() const {
    if (collider_.isTrigger())
        return btBroadphaseProxy::SensorTrigger;
    if (isSimulated())
        return btBroadphaseProxy::DefaultFilter;
    return rigidbody_ ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter;
}

int ColliderProxy::filterMask() const {
    // Still things never need to meet each other; triggers meet everything.
    constexpr int still = btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter;
    if (collider_.isTrigger() || isSimulated())
        return btBroadphaseProxy::AllFilter;
    // AllFilter has all bits set, so the xor clears just the two still groups; dynamic bodies and
    // triggers stay in the mask.
    return btBroadphaseProxy::AllFilter ^ still;
}

// Takes the newest stamp from this object up to its root, since moving a parent moves the collider
// too. Stamps 4, 9 and 7 give 9, which counts as moved if the pose was mirrored at 8.
std::uint64_t ColliderProxy::ChainStamp() const {
    std::uint64_t stamp = 0;
    for (const Transform* at = &collider_.transform(); at; at = at->parent())
        stamp = std::max(stamp, at->changeStamp());
    return stamp;
}

bool ColliderProxy::TransformMoved() const {
    return ChainStamp() > poseStamp_;
}

void ColliderProxy::ReadPose() {
    const Transform& transform = collider_.transform();
    glm::vec3 scale = transform.lossyScale();
    if (scale != builtScale_) {
        PhysicsWorld::Current().Refresh(collider_);  // rebuilds with the new scale, then reads
        return;
    }
    glm::quat rotation = transform.rotation();
    // The offset is scaled, then rotated, then added. With position (5, 0, 0), centre (1, 0, 0),
    // scale 2 and a quarter turn about Y, it becomes (0, 0, -2) and the body sits at (5, 0, -2).
    glm::vec3 centre = transform.position() + rotation * (collider_.ShapeCentre() * scale);
    btTransform pose(ToBullet(rotation), ToBullet(centre));
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    // A sleeping body would otherwise stay asleep at its new place, even in mid-air.
    if (isSimulated())
        body_->activate(true);
    poseStamp_ = ChainStamp();
    poseVersion_ = ++latestPoseVersion_;
}

// Undoes ReadPose's offset: the body's origin is the shape's centre, so the rotated, scaled offset
// is subtracted to get the object's position.
void ColliderProxy::WritePose() {
    Transform& transform = collider_.transform();
    const btTransform& pose = body_->getWorldTransform();
    glm::quat rotation = ToGlm(pose.getRotation());
    glm::vec3 offset = rotation * (collider_.ShapeCentre() * builtScale_);
    transform.SetPosition(ToGlm(pose.getOrigin()) - offset);
    transform.SetRotation(rotation);
    // Taken after both setters, so this write doesn't look like an outside move to TransformMoved.
    poseStamp_ = ChainStamp();
    poseVersion_ = ++latestPoseVersion_;
}

void ColliderProxy::Rebuild() {
    if (isSimulated()) {
        // Configure starts the body from the motion kept in the Rigidbody.
        rigidbody_->velocity_ = ToGlm(body_->getLinearVelocity());
        rigidbody_->angularVelocity_ = ToGlm(body_->getAngularVelocity());
    }
    // Must be updated before ReadPose below, which would otherwise see a scale mismatch and ask
    // for another Refresh.
    builtScale_ = collider_.transform().lossyScale();
    BuiltShape fresh = collider_.BuildShape(builtScale_);
    body_->setCollisionShape(fresh.shape.get());
    std::swap(built_, fresh);  // the old shape goes only after Bullet stopped pointing at it
    Configure();
    ReadPose();
}

void ColliderProxy::SetRigidbody(Rigidbody* rigidbody) {
    rigidbody_ = rigidbody;
    Configure();
}

void ColliderProxy::Configure() {
    poseVersion_ = ++latestPoseVersion_;
    const PhysicsSettings& settings = PhysicsWorld::Current().settings();
    // Role flags are cleared first so that none survives from the previous role.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (collider_.isTrigger())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body_->setFriction(settings.friction);
    body_->setRestitution(settings.restitution);

    // Inertia is computed from the shape, so a body without one takes the still path below even if
    // its rigid body is dynamic.
    if (isSimulated() && built_.shape) {
        // Bullet treats mass 0 as static, so the mass is raised to the configured minimum; with a
        // minimum of 0.01, a mass of 0 becomes 0.01.
        float mass = std::max(rigidbody_->mass(), settings.minimumMass);
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        built_.shape->calculateLocalInertia(mass, inertia);
        body_->setCollisionFlags(flags);
        body_->setMassProps(mass, inertia);
        body_->updateInertiaTensor();
        // Bullet hands a body the world's gravity whenever it is added, unless told not to.
        int bodyFlags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        body_->setFlags(rigidbody_->useGravity() ? bodyFlags
                                                 : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(rigidbody_->useGravity() ? ToBullet(settings.gravity)
                                                   : btVector3(0.0f, 0.0f, 0.0f));
        body_->setRollingFriction(settings.rollingFriction);
        body_->setSpinningFriction(settings.rollingFriction);
        body_->setLinearVelocity(ToBullet(rigidbody_->velocity_));
        body_->setAngularVelocity(ToBullet(rigidbody_->angularVelocity_));
        body_->forceActivationState(ACTIVE_TAG);
        body_->activate(true);
        return;
    }
    body_->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));  // marks it static
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    // A kinematic body carries both the static and the kinematic flag.
    if (rigidbody_)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    // Drops any motion left from a time when the body was simulated.
    body_->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body_->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    // Still bodies stay awake so that trigger volumes keep noticing what moves through them.
    body_->forceActivationState(DISABLE_DEACTIVATION);
}

}  // namespace engine
