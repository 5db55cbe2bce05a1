/*
 * Decides whether a camera can see a point, with the cheap screen and range tests run before any
 * physics ray. Look passes a point through InView, then ClearLine, and reports its screen place
 * and distance only if both agree. ClearLine and OpenDistance cast against the same lazily
 * resolved layer mask and ignore triggers.
 */
#include "game/autoplay/AutoplaySight.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

// Colliders on child objects count as the target too. With a null target nothing belongs, so
// whatever the ray meets hides the point.
bool BelongsTo(const engine::GameObject& part, const engine::GameObject* target) {
    return target && (&part == target || part.IsChildOf(*target));
}

}  // namespace

AutoplaySight::AutoplaySight() : blockers_(engine::LayerMask::Nothing()) {}

engine::LayerMask AutoplaySight::Blockers() const {
    // An empty mask is asked for again on the next call; the first non-empty one is kept.
    if (blockers_ == engine::LayerMask::Nothing())
        blockers_ = engine::LayerMask::GetMask({"Walls", "Furniture", "Doors", "Interactable"});
    return blockers_;
}

bool AutoplaySight::InView(const engine::Camera& camera, const glm::vec3& point) const {
    const glm::vec3 viewport = camera.WorldToViewportPoint(point);
    // The depth test comes first because a point behind the camera can still project inside the
    // screen. With a margin of 0.03, x and y must lie within 0.03 to 0.97.
    if (viewport.z <= camera.nearClipPlane || viewport.x < screenMargin ||
        viewport.x > 1.0f - screenMargin || viewport.y < screenMargin ||
        viewport.y > 1.0f - screenMargin)
        return false;
    return glm::distance(camera.transform().position(), point) <= sightRange;
}

std::optional<AutoplaySight::Sighting> AutoplaySight::Look(const engine::Camera& camera,
                                                           const glm::vec3& point,
                                                           const engine::GameObject* target) const {
    if (!InView(camera, point))
        return std::nullopt;
    const glm::vec3 eye = camera.transform().position();
    if (!ClearLine(eye, point, target))
        return std::nullopt;
    return Sighting{camera.WorldToScreenPoint(point), glm::distance(eye, point)};
}

bool AutoplaySight::ClearLine(const glm::vec3& from, const glm::vec3& to,
                              const engine::GameObject* target) const {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    // Keeps the division below from dividing by a length of almost zero.
    if (distance < 1e-4f)
        return true;
    const auto hit = engine::Physics::Raycast(from, offset / distance, distance, Blockers(),
                                              engine::QueryTriggerInteraction::Ignore);
    // For a point 5 m away, a hit at 4.9 m counts as the point itself, while one at 4.5 m goes on
    // to the ownership test.
    if (!hit || hit->distance >= distance - contactTolerance)
        return true;
    return hit->collider && BelongsTo(hit->collider->gameObject(), target);
}

float AutoplaySight::OpenDistance(const glm::vec3& from, const glm::vec3& direction,
                                  float maxDistance) const {
    const auto hit = engine::Physics::Raycast(from, direction, maxDistance, Blockers(),
                                              engine::QueryTriggerInteraction::Ignore);
    return hit ? hit->distance : maxDistance;
}

}  // namespace game
