#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class ColliderProxy;
class GameObject;
class Transform;
class Rigidbody;

// The runtime's physics: a Bullet world that mirrors every enabled collider. Each fixed step it
// copies moved transforms in, steps the rigid bodies, writes their poses back and sends trigger
// enter/exit events. Queries (see Physics) bring moved transforms in first, so they see the
// world as the game left it, not as of the last step.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's physics; added to the runtime on first use.
    static PhysicsWorld& Current();
    static bool Exists() { return current_ != nullptr; }

    const PhysicsSettings& settings() const { return settings_; }
    void SetGravity(const glm::vec3& gravity);
    void SetQueriesHitTriggers(bool hit) { settings_.queriesHitTriggers = hit; }

    // PhysicsWorldQueries.cpp
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance, LayerMask mask,
                                      QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance, LayerMask mask,
                                       QueryTriggerInteraction triggers);
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius,
                                         const glm::vec3& direction, float maxDistance,
                                         LayerMask mask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                         QueryTriggerInteraction triggers);
    void OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                       QueryTriggerInteraction triggers, std::vector<Collider*>& found);
    // Colliders whose bounding boxes meet the box, for a caller that runs its own exact tests.
    void OverlapBounds(const glm::vec3& boundsMin, const glm::vec3& boundsMax, LayerMask mask,
                       QueryTriggerInteraction triggers, std::vector<Collider*>& found);

    // Copies the poses of moved transforms into Bullet now.
    void SyncTransforms();

    bool IsInWorld(const Collider& collider) const;
    bool AreTriggersOverlapping(Collider& a, Collider& b) const;
    std::size_t colliderCount() const { return proxies_.size(); }

    // EngineSystem
    void FixedStep(float seconds) override;
    void OnSceneUnloaded(Scene& scene) override;

private:
    friend class Collider;
    friend class ColliderProxy;
    friend class Rigidbody;

    void Add(Collider& collider);
    // `tellTriggers` is false only for a collider torn down without OnDisable, whose object is
    // half gone.
    void Remove(Collider& collider, bool tellTriggers = true);
    // The collider's shape or role changed.
    void Refresh(Collider& collider);
    void Attach(Rigidbody& rigidbody);
    void Detach(Rigidbody& rigidbody);

    void Insert(ColliderProxy& proxy);
    void Withdraw(ColliderProxy& proxy);
    void CollectTriggerPairs();
    // Mirrors the colliders on `object` and below it whose pose is out of date.
    void SyncMovedBelow(GameObject& object);
    // A sleeping body does not notice a still collider moving or vanishing beside it.
    void WakeBodiesTouching(ColliderProxy& proxy);
    // After a contact pass without a step: true when a sleeping body was woken.
    bool WakeBodiesPushedByKinematics();

    PhysicsSettings settings_;
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<ColliderProxy>> proxies_;
    std::vector<ColliderProxy*> simulated_;  // the few that Bullet moves, out of a level's hundreds
    std::uint64_t detectedPoseVersion_ = 0;  // latest pose already seen by Bullet's contact pass
    TriggerTracker triggers_;
    std::vector<TriggerTracker::Pair> overlapping_;  // reused every step
    std::vector<Transform*> moved_;                  // reused by every sync
    std::uint64_t syncedStamp_ = 0;                  // latest transform change already mirrored
    std::uint64_t nextSerial_ = 0;  // last serial handed to a collider joining the world

    static inline PhysicsWorld* current_ = nullptr;
};

}  // namespace engine
