#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

class btCapsuleShape;
class btCollisionWorld;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;

namespace engine {

class Collider;
class GameObject;
struct BuiltShape;

// What an upright capsule swept through the world struck first.
struct SweepHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   ///< world point of contact [m]
    glm::vec3 normal{0.0f};  ///< surface normal at the contact, towards the capsule, unit length
    float distance = 0.0f;   ///< how far the capsule's centre got along the sweep [m]
};

// How far the capsule sinks into one collider and which way is out.
struct Penetration {
    Collider* collider = nullptr;
    glm::vec3 direction{0.0f};  ///< unit push-out direction
    float depth = 0.0f;         ///< [m]
};

// Upright capsule queries against the solid colliders of the physics world. Gather collects the
// colliders near a move once (one broad-phase query); Sweep and FindPenetrations then test only
// those, so a character's whole move asks the world a single question. The capsule's own
// object and its children are never struck, and trigger volumes are passed through.
//
// A character moves every frame past the same walls, so the Bullet shape made for a collider is
// kept and used again until the collider's size, scale or shape changes or it is destroyed.
class CapsuleSweeper {
public:
    CapsuleSweeper();
    ~CapsuleSweeper();
    CapsuleSweeper(const CapsuleSweeper&) = delete;
    CapsuleSweeper& operator=(const CapsuleSweeper&) = delete;

    // Height is end to end, caps included; a height under two radii gives a ball.
    void SetShape(float radius, float height);
    void SetMask(LayerMask mask) { mask_ = mask; }
    void SetIgnored(GameObject* self) { self_ = self; }

    // Collects the colliders within `reach` of `centre`.
    void Gather(const glm::vec3& centre, float reach);
    std::size_t gatheredCount() const;

    // The first gathered collider in the way of the capsule's centre moving by `motion`. A
    // surface the capsule already touches stops it only when the motion goes into it.
    std::optional<SweepHit> Sweep(const glm::vec3& centre, const glm::vec3& motion) const;
    // Every gathered collider the capsule at `centre` overlaps deeper than `tolerance`. The
    // list is the sweeper's own and holds until the next call.
    const std::vector<Penetration>& FindPenetrations(const glm::vec3& centre,
                                                     float tolerance) const;

    // Bullet shapes kept for colliders met so far.
    std::size_t cachedShapeCount() const { return shapes_.size(); }

private:
    struct Nearby;
    struct CachedShape;

    // The kept shape for the collider at this scale, made (again) when needed; null for a
    // collider with nothing to collide with.
    CachedShape* ShapeFor(Collider& collider, const glm::vec3& scale);
    void ForgetDestroyedColliders();

    LayerMask mask_ = LayerMask::Everything();
    GameObject* self_ = nullptr;
    float radius_ = 0.5f;  ///< [m]
    float height_ = 2.0f;  ///< [m]
    std::unique_ptr<btCapsuleShape> capsule_;
    std::vector<Nearby> nearby_;
    std::vector<Collider*> overlapping_;  // reused by every gather
    std::unordered_map<const Collider*, std::unique_ptr<CachedShape>> shapes_;
    std::size_t gathersSincePurge_ = 0;
    mutable std::vector<Penetration> penetrations_;
    // An empty Bullet world of our own, for its pair test between two shapes.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btCollisionWorld> pairTester_;
};

}  // namespace engine
