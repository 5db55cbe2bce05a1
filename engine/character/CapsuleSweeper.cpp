#include "engine/character/CapsuleSweeper.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BuiltShape.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

// One collider near the move, with a Bullet shape of its own for the pair tests.
struct CapsuleSweeper::Nearby {
    Collider* collider = nullptr;
    BuiltShape shape;
    std::unique_ptr<btCollisionObject> object;
};

namespace {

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
    radius_ = std::max(radius, 1e-3f);
    height_ = std::max(height, 2.0f * radius_);
    // Bullet measures only the straight part between the caps.
    capsule_ = std::make_unique<btCapsuleShape>(radius_, height_ - 2.0f * radius_);
}

void CapsuleSweeper::Gather(const glm::vec3& centre, float reach) {
    nearby_.clear();
    for (Collider* collider :
         Physics::OverlapSphere(centre, reach, mask_, QueryTriggerInteraction::Ignore)) {
        GameObject& owner = collider->gameObject();
        if (self_ && (&owner == self_ || owner.IsChildOf(*self_)))
            continue;
        const Transform& transform = collider->transform();
        glm::vec3 scale = transform.lossyScale();
        Nearby nearby;
        nearby.collider = collider;
        nearby.shape = collider->BuildShape(scale);
        if (!nearby.shape.shape)
            continue;
        glm::quat rotation = transform.rotation();
        glm::vec3 shapeCentre = transform.position() + rotation * (collider->ShapeCentre() * scale);
        nearby.object = std::make_unique<btCollisionObject>();
        nearby.object->setCollisionShape(nearby.shape.shape.get());
        nearby.object->setWorldTransform(btTransform(ToBullet(rotation), ToBullet(shapeCentre)));
        nearby_.push_back(std::move(nearby));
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
    Collider* struck = nullptr;
    for (const Nearby& nearby : nearby_) {
        bool before = callback.found;
        float closest = callback.m_closestHitFraction;
        btCollisionWorld::objectQuerySingle(capsule_.get(), from, to, nearby.object.get(),
                                            nearby.shape.shape.get(),
                                            nearby.object->getWorldTransform(), callback, 0.0f);
        if (callback.found && (!before || callback.m_closestHitFraction < closest))
            struck = nearby.collider;
    }
    if (!callback.found)
        return std::nullopt;
    return SweepHit{struck, ToGlm(callback.hitPoint), ToGlm(callback.hitNormal),
                    callback.m_closestHitFraction * length};
}

std::vector<Penetration> CapsuleSweeper::FindPenetrations(const glm::vec3& centre,
                                                          float tolerance) const {
    std::vector<Penetration> found;
    btCollisionObject probe;
    probe.setCollisionShape(capsule_.get());
    probe.setWorldTransform(Upright(centre));
    for (const Nearby& nearby : nearby_) {
        DeepestContact callback(&probe);
        pairTester_->contactPairTest(&probe, nearby.object.get(), callback);
        float depth = -callback.deepest;
        if (depth > tolerance && callback.out.length2() > 1e-12f)
            found.push_back({nearby.collider, glm::normalize(ToGlm(callback.out)), depth});
    }
    return found;
}

}  // namespace engine
