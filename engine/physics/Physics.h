#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Questions to the current runtime's physics world. Casts report the first thing struck; a
// collider the cast starts inside is not struck. Trigger volumes are passed through unless the
// query asks for them (QueryTriggerInteraction).
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr LayerMask AllLayers = LayerMask::Everything();
    static constexpr LayerMask DefaultRaycastLayers = ~LayerMask::FromLayer(Layers::IgnoreRaycast);

    static std::optional<RaycastHit> Raycast(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kUnlimited,
        LayerMask mask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kUnlimited,
        LayerMask mask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ball of `radius` swept from `origin`: a ray that has thickness.
    static std::optional<RaycastHit> SphereCast(
        const glm::vec3& origin, float radius, const glm::vec3& direction,
        float maxDistance = kUnlimited, LayerMask mask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the ball, each once.
    static std::vector<Collider*> OverlapSphere(
        const glm::vec3& centre, float radius, LayerMask mask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders whose bounding boxes (with Bullet's small margin) meet the box, into `found`:
    // cheap candidates for a caller that runs its own exact shape tests.
    static void OverlapBounds(
        const glm::vec3& boundsMin, const glm::vec3& boundsMax, std::vector<Collider*>& found,
        LayerMask mask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& metresPerSecondSquared);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine
