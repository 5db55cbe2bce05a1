#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace game {

// The player's objects as the rest of the game finds them: the root tagged "Player" with its
// capsule on "LocalPlayer", the "Heart" that monsters look for and the "MainCamera".
class PlayerRig {
public:
    static constexpr float kBodyHeight = 1.8f;   ///< capsule, feet to top [m]
    static constexpr float kBodyRadius = 0.3f;   ///< [m]
    static constexpr float kHeartHeight = 1.3f;  ///< chest, above the feet [m]
    static constexpr float kEyeHeight = 1.6f;    ///< camera, above the feet [m]

    static engine::GameObject& Build(const glm::vec3& feet, float yawDegrees);
};

}  // namespace game
