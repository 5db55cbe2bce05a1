#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

ColliderProxy& ProxyOf(const btCollisionObject* object) {
    return *static_cast<ColliderProxy*>(object->getUserPointer());
}

// Colliders of one object never meet, a rigid body never meets the colliders that ride on it
// (those of its object's children), and still things never meet each other.
struct OwnPartsFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        bool groupsMeet = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                          (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
        if (!groupsMeet)
            return false;
        ColliderProxy& first = ProxyOf(static_cast<btCollisionObject*>(a->m_clientObject));
        ColliderProxy& second = ProxyOf(static_cast<btCollisionObject*>(b->m_clientObject));
        GameObject& firstObject = first.collider().gameObject();
        GameObject& secondObject = second.collider().gameObject();
        if (&firstObject == &secondObject)
            return false;
        if (first.rigidbody() && secondObject.IsChildOf(firstObject))
            return false;
        if (second.rigidbody() && firstObject.IsChildOf(secondObject))
            return false;
        // Two solid colliders that Bullet does not move need no contacts, and building
        // geometry never enters a trigger: the pairs of a level's walls, floors and trigger
        // volumes would otherwise cost most of its frame. Queries do not use pairs.
        if (!first.isSimulated() && !second.isSimulated() && !first.collider().isTrigger() &&
            !second.collider().isTrigger())
            return false;
        // Building geometry meets only what Bullet moves: a thrown or dropped body lands on it.
        if (first.collider().isStatic && !(second.isSimulated() && !second.collider().isTrigger()))
            return false;
        if (second.collider().isStatic && !(first.isSimulated() && !first.collider().isTrigger()))
            return false;
        // Parts of one still thing (a door's frame, leaf and trigger) never report each other.
        if (!first.isSimulated() && !second.isSimulated() &&
            (secondObject.IsChildOf(firstObject) || firstObject.IsChildOf(secondObject)))
            return false;
        return true;
    }
};

// Still bodies have their bounds refreshed by hand when they move (SyncTransforms), so the
// step only refreshes what Bullet itself moves. Still bodies are kept awake for triggers, and
// Bullet would otherwise rebuild the bounds of every wall and floor each step.
class LevelDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (object->isActive() && !object->isStaticOrKinematicObject())
                updateSingleAabb(object);
        }
    }
};

// A trigger overlaps only what this step's shapes say. Bullet keeps a contact point for as long
// as the bodies do not drift sideways from it, and measures its depth along the normal it had
// when it was made: a capsule that walks straight through a box keeps its entry point, ever
// deeper, long after it came out the far side.
void ForgetContacts(btCollisionAlgorithm& algorithm) {
    static btManifoldArray manifolds;  // reused: the main thread steps the world
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        manifolds[i]->clearManifold();
}

// A pair of two still bodies, neither of which moved since its contacts were last worked out,
// keeps those contacts: a trigger beside a door frame costs nothing while both stay put.
void NearCallbackSkippingStillPairs(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                    const btDispatcherInfo& info) {
    auto* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const auto checkedAt = reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1);
    if (pair.m_algorithm && first->isStaticOrKinematicObject() &&
        second->isStaticOrKinematicObject() && ProxyOf(first).poseVersion() <= checkedAt &&
        ProxyOf(second).poseVersion() <= checkedAt)
        return;
    if (pair.m_algorithm &&
        (ProxyOf(first).collider().isTrigger() || ProxyOf(second).collider().isTrigger()))
        ForgetContacts(*pair.m_algorithm);
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    pair.m_internalInfo1 =
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(ColliderProxy::latestPoseVersion()));
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : settings_(settings) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dispatcher_->setNearCallback(NearCallbackSkippingStillPairs);
    world_ = std::make_unique<LevelDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                  solver_.get(), configuration_.get());
    pairFilter_ = std::make_unique<OwnPartsFilter>();
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    world_->setGravity(bullet::ToBullet(settings_.gravity));
    // Bounds are refreshed by hand when a collider moves.
    world_->setForceUpdateAllAabbs(false);
    // Colliders read their pose on joining; only later moves matter.
    Transform::TakeMoved(moved_);
    syncedStamp_ = Transform::latestChangeStamp();
    current_ = this;
}

PhysicsWorld::~PhysicsWorld() {
    triggers_.Clear();
    for (auto& proxy : proxies_) {
        world_->removeRigidBody(&proxy->body());
        proxy->collider().proxy_ = nullptr;
        if (Rigidbody* rigidbody = proxy->rigidbody())
            rigidbody->proxy_ = nullptr;
    }
    proxies_.clear();
    simulated_.clear();
    world_.reset();
    if (current_ == this)
        current_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (current_)
        return *current_;
    return Runtime::Current().GetOrAddSystem<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    settings_.gravity = gravity;
    world_->setGravity(bullet::ToBullet(gravity));
    for (auto& proxy : proxies_) {
        if (proxy->isSimulated())
            Refresh(proxy->collider());
    }
}

bool PhysicsWorld::IsInWorld(const Collider& collider) const {
    return collider.proxy_ != nullptr;
}

bool PhysicsWorld::AreTriggersOverlapping(Collider& a, Collider& b) const {
    return triggers_.IsOverlapping(a, b);
}

void PhysicsWorld::Insert(ColliderProxy& proxy) {
    if (!proxy.hasShape())
        return;
    world_->addRigidBody(&proxy.body(), proxy.filterGroup(), proxy.filterMask());
    if (proxy.isSimulated())
        simulated_.push_back(&proxy);
}

void PhysicsWorld::Withdraw(ColliderProxy& proxy) {
    // By membership: a body made kinematic is already no longer simulated when it is withdrawn.
    std::erase(simulated_, &proxy);
    if (proxy.body().isInWorld())
        world_->removeRigidBody(&proxy.body());
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy_)
        return;
    auto proxy = std::make_unique<ColliderProxy>(collider);
    proxy->index = proxies_.size();
    collider.proxy_ = proxy.get();
    collider.worldSerial_ = ++nextSerial_;
    Insert(*proxy);
    proxies_.push_back(std::move(proxy));
    Rigidbody* rigidbody = collider.gameObject().GetComponent<Rigidbody>();
    if (rigidbody && rigidbody->isActiveAndEnabled() && !rigidbody->proxy_)
        Attach(*rigidbody);
}

void PhysicsWorld::Remove(Collider& collider, bool tellTriggers) {
    ColliderProxy* proxy = collider.proxy_;
    if (!proxy)
        return;
    Rigidbody* rigidbody = proxy->rigidbody();
    if (rigidbody)
        Detach(*rigidbody);
    WakeBodiesTouching(*proxy);  // meat lying on a shelf that goes away must fall
    Withdraw(*proxy);
    collider.proxy_ = nullptr;
    std::size_t index = proxy->index;
    if (index + 1 != proxies_.size()) {
        std::swap(proxies_[index], proxies_.back());
        proxies_[index]->index = index;
    }
    proxies_.pop_back();  // the proxy is gone from here on
    if (!tellTriggers) {
        triggers_.Forget(collider, false);
        return;
    }
    // The body may carry on with another collider of its object.
    if (rigidbody && rigidbody->isActiveAndEnabled())
        Attach(*rigidbody);
    triggers_.Forget(collider, true);
}

void PhysicsWorld::Refresh(Collider& collider) {
    ColliderProxy* proxy = collider.proxy_;
    if (!proxy)
        return;
    Withdraw(*proxy);
    proxy->Rebuild();
    Insert(*proxy);
}

void PhysicsWorld::Attach(Rigidbody& rigidbody) {
    if (rigidbody.proxy_)
        return;
    ColliderProxy* chosen = nullptr;
    for (Collider* collider : rigidbody.gameObject().GetComponents<Collider>()) {
        ColliderProxy* proxy = collider->proxy_;
        if (!proxy || !collider->CanMove() || !proxy->hasShape())
            continue;
        if (!chosen || (chosen->collider().isTrigger() && !collider->isTrigger()))
            chosen = proxy;
    }
    if (!chosen)
        return;
    Withdraw(*chosen);
    rigidbody.proxy_ = chosen;
    chosen->SetRigidbody(&rigidbody);
    Insert(*chosen);
}

void PhysicsWorld::Detach(Rigidbody& rigidbody) {
    ColliderProxy* proxy = rigidbody.proxy_;
    if (!proxy)
        return;
    // The motion is kept for when the body comes back.
    rigidbody.velocity_ = bullet::ToGlm(proxy->body().getLinearVelocity());
    rigidbody.angularVelocity_ = bullet::ToGlm(proxy->body().getAngularVelocity());
    Withdraw(*proxy);
    rigidbody.proxy_ = nullptr;
    proxy->SetRigidbody(nullptr);
    Insert(*proxy);
}

void PhysicsWorld::WakeBodiesTouching(ColliderProxy& proxy) {
    const btCollisionObject* moved = &proxy.body();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0)
            continue;
        const btCollisionObject* other = nullptr;
        if (manifold->getBody0() == moved)
            other = manifold->getBody1();
        else if (manifold->getBody1() == moved)
            other = manifold->getBody0();
        if (other && !other->isStaticOrKinematicObject())
            const_cast<btCollisionObject*>(other)->activate(true);
    }
}

bool PhysicsWorld::WakeBodiesPushedByKinematics() {
    // Bullet's own step wakes a sleeping body that a moving kinematic body touches.
    bool woke = false;
    auto wake = [&woke](const btCollisionObject* pusher, const btCollisionObject* pushed) {
        if (pusher->isKinematicObject() && pusher->getActivationState() != ISLAND_SLEEPING &&
            pusher->hasContactResponse() && !pushed->isStaticOrKinematicObject() &&
            !pushed->isActive()) {
            const_cast<btCollisionObject*>(pushed)->activate();
            woke = true;
        }
    };
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0)
            continue;
        wake(manifold->getBody0(), manifold->getBody1());
        wake(manifold->getBody1(), manifold->getBody0());
    }
    return woke;
}

void PhysicsWorld::SyncTransforms() {
    if (Transform::latestChangeStamp() == syncedStamp_)
        return;
    Transform::TakeMoved(moved_);
    for (Transform* transform : moved_) {
        // A moved ancestor's walk covers this one.
        bool coveredByAncestor = false;
        for (const Transform* above = transform->parent(); above && !coveredByAncestor;
             above = above->parent())
            coveredByAncestor = above->changeStamp() > syncedStamp_;
        if (!coveredByAncestor)
            SyncMovedBelow(transform->gameObject());
    }
    syncedStamp_ = Transform::latestChangeStamp();
}

void PhysicsWorld::SyncMovedBelow(GameObject& object) {
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        ColliderProxy* proxy = collider ? collider->proxy_ : nullptr;
        if (!proxy || !proxy->TransformMoved())
            continue;
        proxy->ReadPose();
        if (proxy->body().isInWorld())
            world_->updateSingleAabb(&proxy->body());
        if (!proxy->isSimulated())
            WakeBodiesTouching(*proxy);
    }
    for (GameObject* child : object.children())
        SyncMovedBelow(*child);
}

void PhysicsWorld::FixedStep(float seconds) {
    SyncTransforms();
    bool anyAwake = false;
    for (ColliderProxy* proxy : simulated_) {
        proxy->rigidbody()->ApplyBeforeStep(seconds);
        anyAwake = anyAwake || proxy->body().isActive();
    }
    // With nothing Bullet moves awake, a step would only save, sort and solve the still bodies
    // of the whole level: the contact pass alone tells the triggers what the game moved, and
    // when nothing moved at all the last contacts still hold.
    bool step = anyAwake;
    if (!step && ColliderProxy::latestPoseVersion() != detectedPoseVersion_) {
        world_->performDiscreteCollisionDetection();
        step = !simulated_.empty() && WakeBodiesPushedByKinematics();
    }
    if (step)
        world_->stepSimulation(seconds, 0, seconds);
    detectedPoseVersion_ = ColliderProxy::latestPoseVersion();
    for (ColliderProxy* proxy : simulated_) {
        if (proxy->body().isActive())
            proxy->WritePose();
    }
    // Colliders riding on bodies follow at once; their trigger overlaps are Bullet's from the
    // step, one step behind the body.
    SyncTransforms();
    CollectTriggerPairs();
    triggers_.Update(overlapping_);
    overlapping_.clear();
}

void PhysicsWorld::CollectTriggerPairs() {
    overlapping_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        Collider& first = ProxyOf(manifold->getBody0()).collider();
        Collider& second = ProxyOf(manifold->getBody1()).collider();
        if (!first.isTrigger() && !second.isTrigger())
            continue;
        for (int c = 0; c < manifold->getNumContacts(); ++c) {
            if (manifold->getContactPoint(c).getDistance() <= 0.0f) {
                overlapping_.push_back(TriggerTracker::MakePair(first, second));
                break;
            }
        }
    }
}

void PhysicsWorld::OnSceneUnloaded(Scene& scene) {
    // Colliders leave as their objects are destroyed; anything still here from that scene was
    // left behind by a teardown that skipped OnDisable and must not be hit by a query.
    for (std::size_t i = proxies_.size(); i-- > 0;) {
        if (i >= proxies_.size())
            continue;
        Collider& collider = proxies_[i]->collider();
        if (collider.gameObject().scene() == &scene || !collider.gameObject().scene()) {
            spdlog::warn("physics: collider on \"{}\" outlived its scene \"{}\"",
                         collider.gameObject().name(), scene.name());
            Remove(collider);
        }
    }
}

}  // namespace engine
