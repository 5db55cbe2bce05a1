/*
 * Forwards static calls to whichever PhysicsWorld is current and keeps no state of its own. The
 * world is looked up afresh on each call, so nothing here goes stale when one world replaces
 * another. If there is none yet, the lookup gets or adds one through the current Runtime, so even
 * a plain read can create the world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, LayerMask mask,
                                           QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              LayerMask mask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, maxDistance, mask,
                                              triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapSphere(centre, radius, mask, triggers);
}

// The world takes `found` last, while here it comes before the mask so that the mask and trigger
// arguments can have defaults.
void Physics::OverlapBounds(const glm::vec3& boundsMin, const glm::vec3& boundsMax,
                            std::vector<Collider*>& found, LayerMask mask,
                            QueryTriggerInteraction triggers) {
    PhysicsWorld::Current().OverlapBounds(boundsMin, boundsMax, mask, triggers, found);
}

glm::vec3 Physics::gravity() {
    return PhysicsWorld::Current().settings().gravity;
}

// More than a stored setting: the world also withdraws, rebuilds and reinserts each simulated
// body, so the cost grows with their number.
void Physics::SetGravity(const glm::vec3& metresPerSecondSquared) {
    PhysicsWorld::Current().SetGravity(metresPerSecondSquared);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().settings().queriesHitTriggers;
}

// Changes the setting shared by the whole world, which queries left at UseGlobal go by; pass an
// explicit QueryTriggerInteraction to vary a single query.
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().SetQueriesHitTriggers(hit);
}

}  // namespace engine
