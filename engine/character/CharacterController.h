#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/character/CapsuleSweeper.h"
#include "engine/character/CollisionFlags.h"
#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class CapsuleCollider;

// Moves its object as an upright capsule swept against the solid colliders of the world: it
// slides along walls, walks up ledges no taller than the step offset, stands only on ground
// no steeper than the slope limit, and keeps to the ground when walking down steps. It is not
// a rigid body: nothing moves it but Move, and it never passes through what it is swept
// against. The object's position is the capsule's reference point (the feet for a player).
class CharacterController : public Component {
public:
    // shape (taken from a CapsuleCollider on the same object when it awakes, if there is one)
    float radius = 0.3f;                 ///< [m]
    float height = 1.8f;                 ///< end to end, caps included [m]
    glm::vec3 center{0.0f, 0.9f, 0.0f};  ///< capsule centre in the object's frame [m]

    // movement limits
    float stepOffset = 0.35f;          ///< tallest ledge walked up without a jump [m]
    float slopeLimit = 45.0f;          ///< steepest ground that can be stood on [degrees]
    float skinWidth = 0.01f;           ///< gap kept from every surface [m]
    float groundSnapDistance = 0.35f;  ///< how far down a walking capsule looks for ground [m]
    LayerMask collisionMask = LayerMask::Everything();

    // Moves by `motion` [m] as far as the world allows and tells what was touched.
    CollisionFlags Move(const glm::vec3& motion);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // Distance covered by the last Move over that frame's delta time [m/s].
    glm::vec3 velocity() const { return velocity_; }
    // Normal of the ground stood on after the last Move; straight up when in the air.
    glm::vec3 groundNormal() const { return groundNormal_; }

    void FitTo(const CapsuleCollider& capsule);

protected:
    void Awake() override;

private:
    struct Contact;

    glm::vec3 CapsuleCentre() const;
    bool IsWalkable(const glm::vec3& normal) const;
    // Height of the ground a contact stands the capsule on, or nullopt for a wall, a ceiling
    // or a slope too steep. A ledge corner under the capsule's round bottom gives a tilted
    // normal; the face just past the contact tells whether it is ground.
    std::optional<float> GroundUnder(const SweepHit& hit, const glm::vec3& centre) const;
    void Depenetrate(glm::vec3& centre);
    // Collide and slide along up to a few surfaces. With `wallsUpright`, surfaces too steep to
    // stand on act as vertical walls, so walking never climbs them.
    glm::vec3 Slide(glm::vec3 centre, glm::vec3 motion, bool wallsUpright, Contact& contact);
    // Raise by the step offset, walk, and settle back onto ground below; false when that finds
    // no ground to stand on within the step offset.
    bool TryStep(const glm::vec3& start, const glm::vec3& walk, glm::vec3& reached);
    bool SnapToGround(glm::vec3& centre, float distance);

    CapsuleSweeper sweeper_;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    glm::vec3 velocity_{0.0f};
    glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
};

}  // namespace engine
