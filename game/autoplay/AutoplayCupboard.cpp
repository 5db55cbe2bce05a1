#include "game/autoplay/AutoplayCupboard.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/autoplay/AutoplayLookout.h"

namespace game {
namespace {

constexpr float kLookHeight = 1.3f;    ///< looks into it at chest height [m]
constexpr float kPastTheDoor = 0.05f;  ///< starts looking in just behind the door [m]
constexpr float kFarthestBack = 2.0f;  ///< deeper than any cupboard [m]
constexpr float kDoorRoom = 0.05f;     ///< the body keeps this far off the shut door [m]

glm::vec3 Level(glm::vec3 direction) {
    direction.y = 0.0f;
    const float length = glm::length(direction);
    return length > 1e-4f ? direction / length : glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace

std::optional<AutoplayCupboard> AutoplayCupboard::Measure(const AutoplayMemory::Thing& piece,
                                                          const AutoplaySight& sight,
                                                          float bodyRadius) {
    engine::GameObject* door = piece.object.Get();
    if (!door || !piece.seen)
        return std::nullopt;
    // The body the door hangs on faces out the way the shut door does, open or not.
    const engine::GameObject* body = door->parent() ? door->parent() : door;
    const glm::vec3 outward = Level(body->transform().forward());
    const glm::vec3 side = glm::vec3(outward.z, 0.0f, -outward.x);
    // Shut, the door lies in the body's line: its middle is where the hinge puts it then.
    const auto* leaf = door->GetComponent<engine::Collider>();
    const glm::vec3 shutFront =
        leaf ? door->transform().position() + body->transform().rotation() * leaf->ShapeCentre()
             : piece.position;
    const float floor = body->transform().position().y;
    const glm::vec3 front{shutFront.x, floor, shutFront.z};
    const glm::vec3 lookFrom = front + glm::vec3(0.0f, kLookHeight, 0.0f) - outward * kPastTheDoor;
    const float depth = kPastTheDoor + sight.OpenDistance(lookFrom, -outward, kFarthestBack);
    if (depth >= kFarthestBack || depth < 2.0f * bodyRadius + 2.0f * kDoorRoom)
        return std::nullopt;
    const float behindDoor = std::max(bodyRadius + kDoorRoom, 0.5f * depth);
    const glm::vec3 inside = front - outward * behindDoor;
    const glm::vec3 middle = inside + glm::vec3(0.0f, kLookHeight, 0.0f);
    const float width = sight.OpenDistance(middle, side, kFarthestBack) +
                        sight.OpenDistance(middle, -side, kFarthestBack);
    if (width < 2.0f * (bodyRadius + kSideRoom))
        return std::nullopt;
    const engine::NavMeshHit stand =
        engine::NavMesh::SamplePosition(front + outward * kStandOff, 1.5f);
    if (!stand.hit)
        return std::nullopt;

    AutoplayCupboard cupboard;
    cupboard.door_ = door;
    cupboard.shutFront_ = shutFront;
    cupboard.standAt_ = stand.position;
    cupboard.inside_ = inside;
    cupboard.front_ = AutoplayLookout::FrontOf(*door);
    return cupboard;
}

glm::vec3 AutoplayCupboard::DoorAim() const {
    const engine::GameObject* door = door_.Get();
    return door ? AutoplayLookout::FrontOf(*door) : front_;
}

void AutoplayCupboard::Watch() {
    const glm::vec3 now = DoorAim();
    still_ = glm::distance(now, front_) < kStill;
    front_ = now;
}

bool AutoplayCupboard::Shut() const {
    return glm::distance(front_, shutFront_) < kShutTolerance;
}

bool AutoplayCupboard::Open() const {
    return glm::distance(front_, shutFront_) > kOpenShift;
}

bool AutoplayCupboard::Holds(const glm::vec3& feet) const {
    return glm::distance(glm::vec2(feet.x, feet.z), glm::vec2(inside_.x, inside_.z)) <=
               kInsideReached &&
           std::abs(feet.y - inside_.y) < 0.5f;
}

}  // namespace game
