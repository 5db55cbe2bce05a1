/*
 * Moves an upright capsule through the world by sweeping it against nearby colliders and sliding
 * along what it hits. One Move gathers those colliders, pushes the capsule out of overlaps, slides
 * the horizontal part with a possible step up, slides the vertical part, and may snap down to
 * ground just left. The sweeps test only what was gathered, so the gather comes first and must
 * cover every later probe. The grounded state of the previous Move decides whether stepping and
 * snapping are tried.
 */
#include "engine/character/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

constexpr int kSlideIterations = 4;      ///< surfaces one move may slide along
constexpr int kDepenetrations = 4;       ///< push-outs tried before a move
constexpr float kTinyMove = 1e-5f;       ///< shorter moves are not swept [m]
constexpr float kCeilingFacing = -0.5f;  ///< a normal pointing further down than this is a ceiling
constexpr float kLedgeProbeOut = 0.02f;  ///< how far past a ledge contact its face is probed [m]
constexpr float kLedgeProbeUp = 0.05f;   ///< probe start above the contact [m]
constexpr float kLedgeProbeLength = 0.1f;  ///< [m]

glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}

}  // namespace

struct CharacterController::Contact {
    CollisionFlags flags = CollisionFlags::None;
    bool ground = false;
    glm::vec3 groundNormal{0.0f, 1.0f, 0.0f};
};

void CharacterController::Awake() {
    if (auto* capsule = gameObject().GetComponent<CapsuleCollider>())
        FitTo(*capsule);
}

// A capsule stays round, so the larger horizontal scale sets its radius: radius 0.5 at scale (2,
// 1, 3) becomes 1.5.
void CharacterController::FitTo(const CapsuleCollider& capsule) {
    glm::vec3 scale = glm::abs(capsule.transform().lossyScale());
    radius = capsule.radius() * std::max(scale.x, scale.z);
    height = capsule.height() * scale.y;
    center = capsule.center() * scale;
}

// The offset is only rotated here; FitTo has already put the scale into it.
glm::vec3 CharacterController::CapsuleCentre() const {
    return transform().position() + transform().rotation() * center;
}

// The y of a unit normal is the cosine of the slope angle, so a 45 degree limit needs about
// 0.7071. The small allowance lets a slope exactly at the limit pass despite rounding.
bool CharacterController::IsWalkable(const glm::vec3& normal) const {
    return normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f;
}

// Returns the height of the ground behind a contact, or nothing when it cannot be stood on. A
// steep normal may only mean that the round bottom rests on a ledge's edge, so the face just past
// the edge is probed before the contact is refused.
std::optional<float> CharacterController::GroundUnder(const SweepHit& hit,
                                                      const glm::vec3& centre) const {
    if (hit.normal.y <= 0.0f)
        return std::nullopt;
    if (IsWalkable(hit.normal))
        return hit.point.y;
    // Height of the lower cap's centre: 0.5 for a capsule of height 2 and radius 0.5 centred at 1.
    // The maximum covers a capsule that is just a ball.
    float bottomSphere = centre.y - std::max(0.0f, height * 0.5f - radius);
    if (hit.point.y > bottomSphere - 1e-3f)
        return std::nullopt;  // touched beside the capsule, not under it
    glm::vec2 outwards = Flat(hit.point) - Flat(centre);
    float length = glm::length(outwards);
    if (length < 1e-4f)
        return std::nullopt;
    outwards /= length;
    glm::vec3 origin = hit.point + glm::vec3(outwards.x, 0.0f, outwards.y) * kLedgeProbeOut +
                       glm::vec3(0.0f, kLedgeProbeUp, 0.0f);
    // The ray runs from 0.05 m above the contact to 0.05 m below it. The first hit outside the
    // character's own hierarchy decides the result.
    for (const RaycastHit& below :
         Physics::RaycastAll(origin, {0.0f, -1.0f, 0.0f}, kLedgeProbeLength, collisionMask,
                             QueryTriggerInteraction::Ignore)) {
        GameObject& owner = below.collider->gameObject();
        if (&owner == &gameObject() || owner.IsChildOf(gameObject()))
            continue;
        if (!IsWalkable(below.normal))
            return std::nullopt;
        return below.point.y;
    }
    return std::nullopt;
}

// Resolves only the deepest overlap per pass and then asks again, since one push can end or create
// others. The extra half skin leaves a gap. Overlaps may remain when the passes run out.
void CharacterController::Depenetrate(glm::vec3& centre) {
    for (int i = 0; i < kDepenetrations; ++i) {
        const auto& penetrations = sweeper_.FindPenetrations(centre, 1e-4f);
        if (penetrations.empty())
            return;
        const Penetration& deepest = *std::max_element(
            penetrations.begin(), penetrations.end(),
            [](const Penetration& a, const Penetration& b) { return a.depth < b.depth; });
        centre += deepest.direction * (deepest.depth + skinWidth * 0.5f);
    }
}

// Advances to each surface in turn and carries on with the motion left along it; what remains
// after the last pass is dropped. Contacts of all passes add up in `contact`.
glm::vec3 CharacterController::Slide(glm::vec3 centre, glm::vec3 motion, bool wallsUpright,
                                     Contact& contact) {
    glm::vec3 previousPlane{0.0f};
    bool hasPlane = false;
    for (int i = 0; i < kSlideIterations; ++i) {
        float length = glm::length(motion);
        if (length < kTinyMove)
            break;
        auto hit = sweeper_.Sweep(centre, motion);
        if (!hit) {
            centre += motion;
            break;
        }
        glm::vec3 direction = motion / length;
        // Keep the skin as a gap along the normal, not along the motion.
        float facing = std::max(-glm::dot(direction, hit->normal), 0.2f);
        // Backing off along the motion must be longer than the skin to leave that gap along the
        // normal: skin 0.01 at facing 0.5 backs off 0.02. The floor of 0.2 keeps grazing hits to
        // five skins.
        float travel = std::clamp(hit->distance - skinWidth / facing, 0.0f, length);
        centre += direction * travel;

        glm::vec3 plane = hit->normal;
        bool ground = GroundUnder(*hit, centre).has_value();
        if (ground) {
            contact.flags |= CollisionFlags::Below;
            contact.ground = true;
            // On a ledge's edge the contact normal is tilted though the ground is walkable, so
            // straight up is reported instead.
            contact.groundNormal = IsWalkable(hit->normal) ? hit->normal : glm::vec3(0, 1, 0);
        } else if (hit->normal.y < kCeilingFacing) {
            contact.flags |= CollisionFlags::Above;
        } else {
            contact.flags |= CollisionFlags::Sides;
            glm::vec2 across = Flat(hit->normal);
            // A steep slope is treated as a vertical wall so that walking cannot climb it: normal
            // (0.8, 0.6, 0) becomes (1, 0, 0).
            if (wallsUpright && glm::length(across) > 1e-4f) {
                across = glm::normalize(across);
                plane = {across.x, 0.0f, across.y};
            }
        }

        glm::vec3 remaining = direction * (length - travel);
        // Removes the part going into the surface. Walking (1, 0, 0) against normal (-0.6, 0.8, 0)
        // leaves (0.64, 0.48, 0), which goes up the slope.
        remaining -= plane * glm::dot(remaining, plane);
        if (hasPlane && glm::dot(remaining, previousPlane) < 0.0f) {
            // Wedged between two surfaces: only the crease between them is free.
            glm::vec3 crease = glm::cross(previousPlane, plane);
            float creaseLength = glm::length(crease);
            remaining = creaseLength > 1e-4f
                            ? crease / creaseLength * glm::dot(remaining, crease / creaseLength)
                            : glm::vec3(0.0f);
        }
        previousPlane = plane;
        hasPlane = true;
        motion = remaining;
    }
    return centre;
}

// Tries the walk again as up, across and down. `reached` is written only on success.
bool CharacterController::TryStep(const glm::vec3& start, const glm::vec3& walk,
                                  glm::vec3& reached) {
    glm::vec3 up{0.0f, stepOffset, 0.0f};
    auto ceiling = sweeper_.Sweep(start, up);
    float climb = ceiling ? std::max(0.0f, ceiling->distance - skinWidth) : stepOffset;
    if (climb < 1e-3f)
        return false;
    Contact ignored;
    glm::vec3 moved = Slide(start + glm::vec3(0.0f, climb, 0.0f), walk, true, ignored);
    // Sweeps one skin further than the climb, so ground at the starting level is still found.
    auto landing = sweeper_.Sweep(moved, {0.0f, -(climb + skinWidth), 0.0f});
    if (!landing)
        return false;
    auto ground = GroundUnder(*landing, moved - glm::vec3(0.0f, landing->distance, 0.0f));
    // Measured at the ground itself: the round bottom can rest on a ledge's edge below its top,
    // and would climb a little more every frame.
    float feet = start.y - height * 0.5f;
    // With feet at 0, a step offset of 0.3 and a skin of 0.01, a top at 0.35 is refused.
    if (!ground || *ground - feet > stepOffset + skinWidth)
        return false;
    reached = moved - glm::vec3(0.0f, std::max(0.0f, landing->distance - skinWidth), 0.0f);
    return true;
}

// Changes the centre and the ground normal only when ground is found within `distance`, and stops
// one skin above it.
bool CharacterController::SnapToGround(glm::vec3& centre, float distance) {
    auto hit = sweeper_.Sweep(centre, {0.0f, -distance, 0.0f});
    if (!hit || !GroundUnder(*hit, centre - glm::vec3(0.0f, hit->distance, 0.0f)))
        return false;
    centre.y -= std::max(0.0f, hit->distance - skinWidth);
    groundNormal_ = IsWalkable(hit->normal) ? hit->normal : glm::vec3(0.0f, 1.0f, 0.0f);
    return true;
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    const glm::vec3 origin = CapsuleCentre();
    const bool wasGrounded = grounded_;
    sweeper_.SetShape(radius, height);
    sweeper_.SetMask(collisionMask);
    sweeper_.SetIgnored(&gameObject());
    // The gather is centred halfway along the motion, so half its length is enough; the other
    // terms cover the capsule, the step or snap, and the skin.
    float reach = glm::length(motion) * 0.5f + height * 0.5f +
                  std::max(stepOffset, groundSnapDistance) + radius + 2.0f * skinWidth;
    sweeper_.Gather(origin + motion * 0.5f, reach);

    glm::vec3 centre = origin;
    Depenetrate(centre);

    // Walking: along the ground, over ledges up to the step offset.
    glm::vec3 walk{motion.x, 0.0f, motion.z};
    Contact walking;
    glm::vec3 walked = Slide(centre, walk, true, walking);
    float wanted = glm::length(Flat(walk));
    float progress = glm::length(Flat(walked - centre));
    // Climbing a slope also shortens horizontal progress, so a step may be tried there too; it is
    // taken only if it gets further than the slide.
    if (wasGrounded && stepOffset > 0.0f && wanted > kTinyMove && progress < wanted - 1e-4f) {
        glm::vec3 stepped;
        if (TryStep(centre, walk, stepped) &&
            glm::length(Flat(stepped - centre)) > progress + 1e-4f) {
            walked = stepped;
            // The contacts of the abandoned slide go with it, so a ledge stepped over does not
            // count as a side hit.
            walking = {};
        }
    }
    centre = walked;

    // Falling or rising.
    Contact vertical;
    // Steep slopes keep their real normal here, so a fall is turned along them.
    centre = Slide(centre, {0.0f, motion.y, 0.0f}, false, vertical);

    flags_ = walking.flags | vertical.flags;
    grounded_ = vertical.ground;
    groundNormal_ = vertical.ground ? vertical.groundNormal : glm::vec3(0.0f, 1.0f, 0.0f);
    // Keeps the character on the ground over downhill slopes and small drops. Upward motion is
    // excluded, or a jump would be pulled back down.
    if (!grounded_ && wasGrounded && motion.y <= 0.0f && SnapToGround(centre, groundSnapDistance)) {
        grounded_ = true;
        flags_ |= CollisionFlags::Below;
    }

    // Shifts the transform by the centre's change, since its position need not be the capsule's
    // centre.
    transform().SetPosition(transform().position() + (centre - CapsuleCentre()));
    float dt = Time::deltaTime();
    // Measured from where the capsule really went, push-outs included, and not from the requested
    // motion.
    velocity_ = dt > 0.0f ? (centre - origin) / dt : glm::vec3(0.0f);
    return flags_;
}

}  // namespace engine
