#include "engine/character/CapsuleSweeper.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BuiltShape.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

namespace {

// What a collider's Bullet shape is made from besides the scale: equal keys give equal shapes.
// A collider of a kind not listed here gets no key and a fresh shape at every gather.
struct ShapeKey {
    int kind = 0;
    glm::vec3 size{0.0f};            ///< box size, or radius and height [m]
    const void* vertices = nullptr;  ///< a mesh's vertex storage
    std::size_t vertexCount = 0;
    const void* indices = nullptr;
    std::size_t indexCount = 0;

    bool operator==(const ShapeKey&) const = default;
};

std::optional<ShapeKey> KeyOf(const Collider& collider) {
    ShapeKey key;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        key.kind = 1;
        key.size = box->size();
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        key.kind = 2;
        key.size = {sphere->radius(), 0.0f, 0.0f};
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        key.kind = 3;
        key.size = {capsule->radius(), capsule->height(), 0.0f};
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        key.kind = 4;
        key.vertices = mesh->vertices().data();
        key.vertexCount = mesh->vertices().size();
        key.indices = mesh->indices().data();
        key.indexCount = mesh->indices().size();
    } else {
        return std::nullopt;
    }
    return key;
}

}  // namespace

// A Bullet shape made for one collider at one scale, kept from gather to gather.
struct CapsuleSweeper::CachedShape {
    Ref<Collider> collider;
    std::optional<ShapeKey> key;
    glm::vec3 scale{1.0f};
    BuiltShape shape;
    btCollisionObject object;
};

// One collider near the move, with its Bullet shape placed where the collider is now.
struct CapsuleSweeper::Nearby {
    Collider* collider = nullptr;
    btCollisionObject* object = nullptr;
    btVector3 boundsMin{0.0f, 0.0f, 0.0f};  ///< world bounding box, margins included [m]
    btVector3 boundsMax{0.0f, 0.0f, 0.0f};
};

namespace {

// Bounding boxes closer than this may still meet: the pair tests report a touch within their
// own small tolerances.
constexpr float kBoundsSlack = 0.02f;  ///< [m]
// Gathers between sweeps of the kept shapes for destroyed colliders.
constexpr std::size_t kGathersPerPurge = 600;

bool BoundsOverlap(const btVector3& minA, const btVector3& maxA, const btVector3& minB,
                   const btVector3& maxB) {
    for (int axis = 0; axis < 3; ++axis) {
        if (minA[axis] > maxB[axis] + kBoundsSlack || minB[axis] > maxA[axis] + kBoundsSlack)
            return false;
    }
    return true;
}

// A contact the motion does not push into (touching a floor while walking along it) is no
// obstacle; only the nearest one that opposes the motion counts.
struct FirstOpposingContact : btCollisionWorld::ConvexResultCallback {
    explicit FirstOpposingContact(const btVector3& direction) : direction(direction) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        if (normal.length2() < 1e-12f)
            return m_closestHitFraction;
        normal.normalize();
        if (normal.dot(direction) > -1e-4f)
            return m_closestHitFraction;
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            hitNormal = normal;
            hitPoint = result.m_hitPointLocal;
            found = true;
        }
        return m_closestHitFraction;
    }

    btVector3 direction;
    btVector3 hitNormal{0.0f, 0.0f, 0.0f};
    btVector3 hitPoint{0.0f, 0.0f, 0.0f};
    bool found = false;
};

struct DeepestContact : btCollisionWorld::ContactResultCallback {
    explicit DeepestContact(const btCollisionObject* capsule) : capsule(capsule) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper*, int, int) override {
        float distance = point.getDistance();
        if (distance >= deepest)
            return 0.0f;
        deepest = distance;
        // Bullet's normal points from the second object towards the first.
        out = first->getCollisionObject() == capsule ? point.m_normalWorldOnB
                                                     : -point.m_normalWorldOnB;
        return 0.0f;
    }

    const btCollisionObject* capsule;
    float deepest = 0.0f;
    btVector3 out{0.0f, 0.0f, 0.0f};
};

btTransform Upright(const glm::vec3& centre) {
    return btTransform(btQuaternion(0.0f, 0.0f, 0.0f, 1.0f), ToBullet(centre));
}

}  // namespace

CapsuleSweeper::CapsuleSweeper()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      pairTester_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(),
                                                     configuration_.get())) {
    SetShape(radius_, height_);
}

CapsuleSweeper::~CapsuleSweeper() = default;

std::size_t CapsuleSweeper::gatheredCount() const {
    return nearby_.size();
}

void CapsuleSweeper::SetShape(float radius, float height) {
    radius = std::max(radius, 1e-3f);
    height = std::max(height, 2.0f * radius);
    if (capsule_ && radius == radius_ && height == height_)
        return;
    radius_ = radius;
    height_ = height;
    // Bullet measures only the straight part between the caps.
    capsule_ = std::make_unique<btCapsuleShape>(radius_, height_ - 2.0f * radius_);
}

CapsuleSweeper::CachedShape* CapsuleSweeper::ShapeFor(Collider& collider, const glm::vec3& scale) {
    std::optional<ShapeKey> key = KeyOf(collider);
    auto& cached = shapes_[&collider];
    // A destroyed collider's address may come back as a new one: the Ref tells them apart.
    const bool current = cached && cached->collider.Get() == &collider && key &&
                         cached->key == key && cached->scale == scale;
    if (!current) {
        if (!cached)
            cached = std::make_unique<CachedShape>();
        cached->collider = Ref<Collider>(&collider);
        cached->key = key;
        cached->scale = scale;
        cached->shape = collider.BuildShape(scale);
        cached->object.setCollisionShape(cached->shape.shape.get());
    }
    return cached->shape.shape ? cached.get() : nullptr;
}

void CapsuleSweeper::ForgetDestroyedColliders() {
    std::erase_if(shapes_, [](const auto& entry) { return !entry.second->collider; });
}

void CapsuleSweeper::Gather(const glm::vec3& centre, float reach) {
    if (++gathersSincePurge_ >= kGathersPerPurge) {
        gathersSincePurge_ = 0;
        ForgetDestroyedColliders();
    }
    nearby_.clear();
    // Boxes are enough here: every candidate gets the exact capsule tests below.
    glm::vec3 extent(reach);
    Physics::OverlapBounds(centre - extent, centre + extent, overlapping_, mask_,
                           QueryTriggerInteraction::Ignore);
    for (Collider* collider : overlapping_) {
        GameObject& owner = collider->gameObject();
        if (self_ && (&owner == self_ || owner.IsChildOf(*self_)))
            continue;
        const Transform& transform = collider->transform();
        glm::vec3 scale = transform.lossyScale();
        CachedShape* cached = ShapeFor(*collider, scale);
        if (!cached)
            continue;
        glm::quat rotation = transform.rotation();
        glm::vec3 shapeCentre = transform.position() + rotation * (collider->ShapeCentre() * scale);
        btTransform pose(ToBullet(rotation), ToBullet(shapeCentre));
        cached->object.setWorldTransform(pose);
        Nearby nearby;
        nearby.collider = collider;
        nearby.object = &cached->object;
        cached->shape.shape->getAabb(pose, nearby.boundsMin, nearby.boundsMax);
        nearby_.push_back(nearby);
    }
}

std::optional<SweepHit> CapsuleSweeper::Sweep(const glm::vec3& centre,
                                              const glm::vec3& motion) const {
    float length = glm::length(motion);
    if (!(length > 1e-6f))
        return std::nullopt;
    FirstOpposingContact callback(ToBullet(motion / length));
    btTransform from = Upright(centre);
    btTransform to = Upright(centre + motion);
    btVector3 startMin, startMax, endMin, endMax;
    capsule_->getAabb(from, startMin, startMax);
    capsule_->getAabb(to, endMin, endMax);
    startMin.setMin(endMin);
    startMax.setMax(endMax);
    Collider* struck = nullptr;
    for (const Nearby& nearby : nearby_) {
        // Only a collider the swept capsule's box reaches can be struck.
        if (!BoundsOverlap(startMin, startMax, nearby.boundsMin, nearby.boundsMax))
            continue;
        bool before = callback.found;
        float closest = callback.m_closestHitFraction;
        btCollisionWorld::objectQuerySingle(capsule_.get(), from, to, nearby.object,
                                            nearby.object->getCollisionShape(),
                                            nearby.object->getWorldTransform(), callback, 0.0f);
        if (callback.found && (!before || callback.m_closestHitFraction < closest))
            struck = nearby.collider;
    }
    if (!callback.found)
        return std::nullopt;
    return SweepHit{struck, ToGlm(callback.hitPoint), ToGlm(callback.hitNormal),
                    callback.m_closestHitFraction * length};
}

const std::vector<Penetration>& CapsuleSweeper::FindPenetrations(const glm::vec3& centre,
                                                                 float tolerance) const {
    penetrations_.clear();
    btCollisionObject probe;
    probe.setCollisionShape(capsule_.get());
    probe.setWorldTransform(Upright(centre));
    btVector3 probeMin, probeMax;
    capsule_->getAabb(probe.getWorldTransform(), probeMin, probeMax);
    for (const Nearby& nearby : nearby_) {
        if (!BoundsOverlap(probeMin, probeMax, nearby.boundsMin, nearby.boundsMax))
            continue;
        DeepestContact callback(&probe);
        pairTester_->contactPairTest(&probe, nearby.object, callback);
        float depth = -callback.deepest;
        if (depth > tolerance && callback.out.length2() > 1e-12f)
            penetrations_.push_back({nearby.collider, glm::normalize(ToGlm(callback.out)), depth});
    }
    return penetrations_;
}

}  // namespace engine
