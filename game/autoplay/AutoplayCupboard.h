#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/AutoplaySight.h"

namespace game {

// A cupboard as the player makes it out once it has seen it: where to stand before it, the spot
// inside where the body stands behind the shut door, and the door to tap. Whether the door is
// open or shut it tells by where the door is, as a person would.
class AutoplayCupboard {
public:
    static constexpr float kStandOff = 0.8f;       ///< stands this far in front of the door [m]
    static constexpr float kInsideReached = 0.1f;  ///< the feet this close to the spot are in [m]
    static constexpr float kSideRoom = 0.03f;      ///< room left beside the body inside [m]
    static constexpr float kShutTolerance =
        0.02f;  ///< a door this close to its shut pose is shut [m]
    static constexpr float kOpenShift =
        0.2f;                                ///< a door this far from its shut pose stands open [m]
    static constexpr float kStill = 0.002f;  ///< a door moving less than this a frame is still [m]

    // Looks into the cupboard `piece` (its door, open or shut); nothing when it is too shallow
    // or narrow for a body of `bodyRadius`.
    static std::optional<AutoplayCupboard> Measure(const AutoplayMemory::Thing& piece,
                                                   const AutoplaySight& sight, float bodyRadius);

    engine::GameObject* door() const { return door_.Get(); }
    const glm::vec3& standAt() const { return standAt_; }  ///< before it, on the navmesh [m]
    const glm::vec3& inside() const { return inside_; }    ///< where the feet go inside [m]
    // The middle of the door wherever it stands, where a finger taps it [m].
    glm::vec3 DoorAim() const;

    // Where the door stands now; call once a frame before asking Shut, Open or Still.
    void Watch();
    bool Shut() const;
    bool Open() const;
    bool Still() const { return still_; }
    bool Holds(const glm::vec3& feet) const;  ///< the feet stand at the spot inside

private:
    engine::Ref<engine::GameObject> door_;
    glm::vec3 shutFront_{0.0f};  ///< the door's middle when shut [m]
    glm::vec3 standAt_{0.0f};
    glm::vec3 inside_{0.0f};
    glm::vec3 front_{0.0f};  ///< the door's middle now [m]
    bool still_ = false;
};

}  // namespace game
