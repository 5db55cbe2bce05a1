#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// What the autoplay player's eyes make out: a point counts as seen when it lies on its screen,
// within sight range, and nothing solid (walls, furniture, doors, closed furniture doors) stands
// between the camera and it. The target's own colliders do not hide it.
class AutoplaySight {
public:
    float sightRange = 22.0f;    ///< farthest thing made out in the dark house [m]
    float screenMargin = 0.03f;  ///< things at the very edge of the screen are missed [viewport]
    float contactTolerance = 0.15f;  ///< a blocker this close before the point is the point [m]

    AutoplaySight();

    struct Sighting {
        glm::vec3 screenPoint{0.0f};  ///< where it shows [px], z = depth [m]
        float distance = 0.0f;        ///< from the camera [m]
    };

    // `point` lies on screen and within sight range: worth a ray to see whether it is hidden.
    bool InView(const engine::Camera& camera, const glm::vec3& point) const;
    // Where `point` (on `target`, when given) shows, or nothing when it is out of sight.
    std::optional<Sighting> Look(const engine::Camera& camera, const glm::vec3& point,
                                 const engine::GameObject* target) const;
    // Nothing solid between the two points, whatever the direction of the view.
    bool ClearLine(const glm::vec3& from, const glm::vec3& to,
                   const engine::GameObject* target) const;
    // How far the view reaches from `from` along `direction` (a unit vector) before something
    // solid, at most `maxDistance` [m].
    float OpenDistance(const glm::vec3& from, const glm::vec3& direction, float maxDistance) const;

private:
    engine::LayerMask Blockers() const;

    // Named layers exist once a level registered them; until then the mask is asked again.
    mutable engine::LayerMask blockers_;
};

}  // namespace game
