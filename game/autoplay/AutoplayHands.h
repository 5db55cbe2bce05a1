#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace game {

// What an activity asks of the player's body: walking, looking and tapping through the real
// input. The player carries them out; an activity only says what it wants.
class AutoplayHands {
public:
    enum class TapResult { Tapped, Aiming, OutOfReach };

    virtual ~AutoplayHands() = default;

    // Taps `aimAt` from where it stands, once the view is on it.
    virtual TapResult TapFromHere(const glm::vec3& aimAt, const engine::GameObject* target,
                                  float deltaSeconds) = 0;
    // Walks to `standAt`, then looks at `aimAt` and taps it; true once a tap was made.
    virtual bool ApproachAndTap(const glm::vec3& standAt, const glm::vec3& aimAt,
                                const engine::GameObject* target, float deltaSeconds) = 0;
    // Along the navmesh towards `goal`.
    virtual void WalkTo(const glm::vec3& goal, float deltaSeconds) = 0;
    // Straight at `point`, at a share of full speed.
    virtual void WalkStraightTo(const glm::vec3& point, float deltaSeconds, float pace) = 0;
    virtual void StandStill() = 0;
};

}  // namespace game
