#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// A china ornament that rattles while the monster is on its floor and the player is there too,
// louder when the monster is close, and settles back exactly where it stood once it has gone.
class ShakingItem : public engine::Component {
public:
    static constexpr int kShortestShake = 15;                      ///< [tenths of a second]
    static constexpr int kLongestShake = 24;                       ///< [tenths of a second]
    static constexpr glm::vec3 kShakeStrength{1.0f, 10.0f, 1.0f};  ///< about x, y, z [degrees]
    static constexpr const char* kCloseGroup = "shakingClose";
    static constexpr const char* kFarGroup = "shakingFar";

    bool isShaking = false;
    bool isInInitialPosition = true;
    glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 initialPosition{0.0f};
    float randomTime = 0.0f;     ///< length of the current shake [s]
    float lastCheckTime = 0.0f;  ///< game time the current shake began [s]

    void EnemyOnTheSameFloor(bool same);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Shake(float now);
    void Settle();

    engine::TweenId shake_ = 0;

    // The voices of the two groups, shared by every ornament and looked up once per run.
    static inline int closeVoices_ = 0;
    static inline int farVoices_ = 0;
    static inline std::uint64_t voicesRun_ = 0;
};

}  // namespace game
