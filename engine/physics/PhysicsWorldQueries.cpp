#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

namespace {

// An "unlimited" cast still needs an end point for Bullet.
constexpr float kLongestCast = 10000.0f;  ///< [m]

// Bullet's default ray test against round shapes is off by millimetres; GJK is exact.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

Collider& ColliderOf(const btCollisionObject* object) {
    return static_cast<ColliderProxy*>(object->getUserPointer())->collider();
}

// Shared by every query callback: which colliders the query may see.
struct QueryFilter {
    LayerMask mask;
    bool hitTriggers;

    bool Accepts(const btBroadphaseProxy* proxy) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider& collider = ColliderOf(object);
        if (collider.isTrigger() && !hitTriggers)
            return false;
        return mask.Contains(collider.gameObject().layer());
    }
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestRayResultCallback(from, to), filter(filter) {
        m_flags = kRayFlags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    QueryFilter filter;
};

struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
    AllRays(const btVector3& from, const btVector3& to, QueryFilter filter)
        : AllHitsRayResultCallback(from, to), filter(filter) {
        m_flags = kRayFlags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    QueryFilter filter;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestConvexResultCallback(from, to), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    // A collider the ball already overlaps where it starts is not in its way.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        if (result.m_hitFraction <= 0.0f)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    QueryFilter filter;
};

// Every accepted collider whose broadphase box meets the query box; no exact shape test.
struct BoundsOverlaps : btBroadphaseAabbCallback {
    BoundsOverlaps(QueryFilter filter, std::vector<Collider*>& found)
        : filter(filter), found(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (filter.Accepts(proxy))
            found.push_back(
                &ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }
    QueryFilter filter;
    std::vector<Collider*>& found;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(QueryFilter filter, std::vector<Collider*>& found) : filter(filter), found(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > 0.0f)
            return 0.0f;
        // One side is the probe, which carries no collider.
        const btCollisionObject* hit = a->getCollisionObject()->getUserPointer()
                                           ? a->getCollisionObject()
                                           : b->getCollisionObject();
        Collider* collider = &ColliderOf(hit);
        if (std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0.0f;
    }
    QueryFilter filter;
    std::vector<Collider*>& found;
};

}  // namespace

namespace {
bool HitsTriggers(QueryTriggerInteraction triggers, const PhysicsSettings& settings) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && settings.queriesHitTriggers);
}

// A usable direction and length, or nothing to cast.
bool PrepareCast(const glm::vec3& direction, float& maxDistance, glm::vec3& unit) {
    float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f))
        return false;
    unit = direction / length;
    maxDistance = std::min(maxDistance, kLongestCast);
    return true;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, LayerMask mask,
                                                QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    if (!PrepareCast(direction, maxDistance, unit))
        return std::nullopt;
    SyncTransforms();
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + unit * maxDistance);
    ClosestRay callback(from, to, {mask, HitsTriggers(triggers, settings_)});
    world_->rayTest(from, to, callback);
    if (!callback.hasHit())
        return std::nullopt;
    return RaycastHit{&ColliderOf(callback.m_collisionObject), ToGlm(callback.m_hitPointWorld),
                      glm::normalize(ToGlm(callback.m_hitNormalWorld)),
                      callback.m_closestHitFraction * maxDistance};
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    glm::vec3 unit;
    if (!PrepareCast(direction, maxDistance, unit))
        return hits;
    SyncTransforms();
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + unit * maxDistance);
    AllRays callback(from, to, {mask, HitsTriggers(triggers, settings_)});
    world_->rayTest(from, to, callback);
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        hits.push_back({&ColliderOf(callback.m_collisionObjects[i]),
                        ToGlm(callback.m_hitPointWorld[i]),
                        glm::normalize(ToGlm(callback.m_hitNormalWorld[i])),
                        callback.m_hitFractions[i] * maxDistance});
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    if (!(radius > 0.0f))
        return Raycast(origin, direction, maxDistance, mask, triggers);
    glm::vec3 unit;
    if (!PrepareCast(direction, maxDistance, unit))
        return std::nullopt;
    SyncTransforms();
    btSphereShape probe(radius);
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + unit * maxDistance);
    ClosestSweep callback(from, to, {mask, HitsTriggers(triggers, settings_)});
    btQuaternion still(0.0f, 0.0f, 0.0f, 1.0f);
    world_->convexSweepTest(&probe, btTransform(still, from), btTransform(still, to), callback);
    if (!callback.hasHit())
        return std::nullopt;
    return RaycastHit{&ColliderOf(callback.m_hitCollisionObject), ToGlm(callback.m_hitPointWorld),
                      glm::normalize(ToGlm(callback.m_hitNormalWorld)),
                      callback.m_closestHitFraction * maxDistance};
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius,
                                                   LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    OverlapSphere(centre, radius, mask, triggers, found);
    return found;
}

void PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                 QueryTriggerInteraction triggers, std::vector<Collider*>& found) {
    found.clear();
    if (!(radius >= 0.0f))
        return;
    SyncTransforms();
    btSphereShape shape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion(0.0f, 0.0f, 0.0f, 1.0f), ToBullet(centre)));
    Overlaps callback({mask, HitsTriggers(triggers, settings_)}, found);
    world_->contactTest(&probe, callback);
}

void PhysicsWorld::OverlapBounds(const glm::vec3& boundsMin, const glm::vec3& boundsMax,
                                 LayerMask mask, QueryTriggerInteraction triggers,
                                 std::vector<Collider*>& found) {
    found.clear();
    SyncTransforms();
    BoundsOverlaps callback({mask, HitsTriggers(triggers, settings_)}, found);
    broadphase_->aabbTest(ToBullet(boundsMin), ToBullet(boundsMax), callback);
}

}  // namespace engine
