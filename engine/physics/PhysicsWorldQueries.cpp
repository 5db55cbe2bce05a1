/*
 * Answers ray casts, sphere casts and overlap queries against the Bullet world. Each cast checks
 * its input with PrepareCast, syncs moved transforms, then sends a walk (RayWalk or BallSweepWalk)
 * through the broadphase; the walk tests each candidate and hands hits to a Bullet result
 * callback, whose fractions become distances in metres. OverlapSphere uses Bullet's contact test
 * instead, and OverlapBounds stops at bounding boxes. The callbacks share one kind of QueryFilter,
 * which decides by layer and trigger role before any shape is tested.
 */
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxRaycast.h"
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

// Bullet's default ray test against round shapes is off by millimetres; GJK is exact. Boxes,
// most of a level, are answered on their faces instead (RayWalk).
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

// The user pointer must hold a ColliderProxy: the cast from a void pointer is unchecked, so an
// object without one, such as the OverlapSphere probe, must not get here.
Collider& ColliderOf(const btCollisionObject* object) {
    return static_cast<ColliderProxy*>(object->getUserPointer())->collider();
}

// Shared by every query callback: which colliders the query may see.
struct QueryFilter {
    LayerMask mask;
    bool hitTriggers;

    // Replaces Bullet's own group and mask test in the callbacks below, so what a query sees
    // depends only on the trigger flag and the object's layer.
    bool Accepts(const btBroadphaseProxy* proxy) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider& collider = ColliderOf(object);
        if (collider.isTrigger() && !hitTriggers)
            return false;
        return mask.Contains(collider.gameObject().layer());
    }
};

// Keeps the nearest hit. Bullet's base class starts m_closestHitFraction at 1, the end of the ray,
// and lowers it with each hit it takes, so later candidates have to beat it.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestRayResultCallback(from, to), filter(filter) {
        m_flags = kRayFlags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    QueryFilter filter;
};

// Keeps every reported hit. Unlike ClosestRay, Bullet's base class leaves m_closestHitFraction at
// 1 here, so RayWalk's nearer-than test lets through boxes that stand behind others.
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
        // Returning the unchanged fraction leaves the search as it was, so a collider further
        // along can still win. Taking a hit at 0 would end the sweep there, as no later hit could
        // be nearer.
        if (result.m_hitFraction <= 0.0f)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    QueryFilter filter;
};

// Walks the broadphase along a ray like Bullet's own ray test, but answers boxes on their flat
// faces: exact, and far cheaper than the general cast that round shapes and meshes still get.
struct RayWalk : btBroadphaseRayCallback {
    RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
        : from(from),
          to(to),
          fromPose(btQuaternion::getIdentity(), from),
          toPose(btQuaternion::getIdentity(), to),
          result(result) {
        // The two ends must differ, since normalized() divides by the length. The inverse and the
        // signs feed the broadphase's ray-against-box test: a direction of (0.6, 0, -0.8) gives
        // inverses 1.67, BT_LARGE_FLOAT and -1.25 and signs 0, 0 and 1. The large value stands in
        // for a division by zero.
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < btScalar(0);
        }
        // The direction has unit length, so this is the length of the segment in metres and bounds
        // how far the broadphase looks.
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == btScalar(0))
            return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle()))
            return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
            btCollisionWorld::rayTestSingle(fromPose, toPose, object, shape,
                                            object->getWorldTransform(), result);
            return true;
        }
        const auto entry = bullet::SegmentEntersBox(
            object->getWorldTransform(),
            static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), from, to);
        // Candidates need not arrive sorted by distance, and ClosestRay overwrites its hit with
        // whatever it is given. Without this check a box at fraction 0.6 visited after one at 0.3
        // would replace it.
        if (entry && entry->fraction < result.m_closestHitFraction) {
            btCollisionWorld::LocalRayResult hit(object, nullptr, entry->normal, entry->fraction);
            result.addSingleResult(hit, true);
        }
        return true;
    }

    btVector3 from;
    btVector3 to;
    btTransform fromPose;
    btTransform toPose;
    btCollisionWorld::RayResultCallback& result;
};

// The same walk for a ball swept along a line (the sight cast): boxes exactly, other shapes by
// Bullet's general cast.
struct BallSweepWalk : btBroadphaseRayCallback {
    BallSweepWalk(const btConvexShape& ball, btScalar radius, const btVector3& from,
                  const btVector3& to, btCollisionWorld::ConvexResultCallback& result)
        : ball(ball),
          radius(radius),
          from(from),
          to(to),
          fromPose(btQuaternion::getIdentity(), from),
          toPose(btQuaternion::getIdentity(), to),
          result(result) {
        // Same setup as RayWalk, for the path of the ball's centre. The radius plays no part here;
        // SphereCast widens the boxes by it in its rayTest call.
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < btScalar(0);
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == btScalar(0))
            return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle()))
            return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
            btCollisionWorld::objectQuerySingle(&ball, fromPose, toPose, object, shape,
                                                object->getWorldTransform(), result, 0.0f);
            return true;
        }
        const auto contact = bullet::BallTouchesBox(
            object->getWorldTransform(),
            static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), radius, from, to);
        if (contact && contact->fraction < result.m_closestHitFraction) {
            // Bullet calls this point local, but ClosestConvexResultCallback stores it unchanged
            // as the world hit point, so it has to be a world position already.
            btCollisionWorld::LocalConvexResult hit(object, nullptr, contact->normal,
                                                    contact->point, contact->fraction);
            result.addSingleResult(hit, true);
        }
        return true;
    }

    const btConvexShape& ball;
    btScalar radius;
    btVector3 from;
    btVector3 to;
    btTransform fromPose;
    btTransform toPose;
    btCollisionWorld::ConvexResultCallback& result;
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
        // Bullet can also report points where the surfaces are still slightly apart, with a
        // positive distance; only touching or penetrating ones count as overlap.
        if (point.getDistance() > 0.0f)
            return 0.0f;
        // One side is the probe, which carries no collider.
        const btCollisionObject* hit = a->getCollisionObject()->getUserPointer()
                                           ? a->getCollisionObject()
                                           : b->getCollisionObject();
        Collider* collider = &ColliderOf(hit);
        // One pair can yield several contact points, so the list is searched before adding.
        if (std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0.0f;
    }
    QueryFilter filter;
    std::vector<Collider*>& found;
};

}  // namespace

namespace {
// Collide and Ignore override the global setting; only UseGlobal reads it.
bool HitsTriggers(QueryTriggerInteraction triggers, const PhysicsSettings& settings) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && settings.queriesHitTriggers);
}

// A usable direction and length, or nothing to cast.
bool PrepareCast(const glm::vec3& direction, float& maxDistance, glm::vec3& unit) {
    float length = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected too, along with near-zero directions
    // and distances of zero or less.
    if (!(length > 1e-6f) || !(maxDistance > 0.0f))
        return false;
    unit = direction / length;
    // maxDistance is the caller's variable, and the callers multiply hit fractions by it, so the
    // clamp has to show there. An infinite distance becomes 10000, and a hit at fraction 0.002 is
    // then 20 m away.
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
    RayWalk walk(from, to, callback);
    // Goes to the broadphase rather than world_->rayTest, which would run Bullet's own per-object
    // test in place of RayWalk. Callback and walk get the same end points because the callback
    // turns fractions back into world points.
    broadphase_->rayTest(from, to, walk);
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
    RayWalk walk(from, to, callback);
    broadphase_->rayTest(from, to, walk);
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        hits.push_back({&ColliderOf(callback.m_collisionObjects[i]),
                        ToGlm(callback.m_hitPointWorld[i]),
                        glm::normalize(ToGlm(callback.m_hitNormalWorld[i])),
                        callback.m_hitFractions[i] * maxDistance});
    }
    // Hits come in the order the broadphase visits objects, so they are sorted nearest first.
    // Equal distances keep no particular order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    // A radius of zero, below zero or NaN leaves no ball to sweep, so the cast becomes a plain
    // ray.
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
    BallSweepWalk walk(probe, radius, from, to, callback);
    // Grows the broadphase boxes by the radius, since the walk follows only the centre line. With
    // a radius of 0.5 m, a box 0.3 m beside the line would otherwise not become a candidate.
    const btVector3 reach(radius, radius, radius);
    broadphase_->rayTest(from, to, walk, -reach, reach);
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
    // Cleared before the radius check, so an invalid radius leaves an empty list and no old
    // results.
    found.clear();
    if (!(radius >= 0.0f))
        return;
    SyncTransforms();
    // A radius of zero becomes 0.1 mm, so a point query still has a ball to test.
    btSphereShape shape(std::max(radius, 1e-4f));
    // The probe is not added to the world. Its user pointer stays null, by which Overlaps tells
    // the two sides of a contact apart.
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
    // A ball of radius 1 at the origin is found by a box starting at (0.9, 0.9, 0.9), though that
    // corner is 1.56 m from its centre.
    BoundsOverlaps callback({mask, HitsTriggers(triggers, settings_)}, found);
    broadphase_->aabbTest(ToBullet(boundsMin), ToBullet(boundsMax), callback);
}

}  // namespace engine
