#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// An old television that comes alive while the monster is on the player's floor, when that is
// the first floor: its screen hisses and flickers with static, and the lights flicker with it.
class StaticTv : public engine::Component {
public:
    static constexpr int kFlickerFloor = 1;           ///< the player's floor it reacts on
    static constexpr float kShortestFlicker = 0.02f;  ///< [s]
    static constexpr float kLongestFlicker = 0.03f;   ///< [s]

    engine::Ref<engine::GameObject> staticScreen;  ///< the static picture
    bool isStaticOn = false;
    float lastCheckTime = 0.0f;  ///< game time of the last flicker [s]
    float randomTime = 0.0f;     ///< until the next flicker [s]

    void EnemyOnTheSameFloor(bool same);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
