#pragma once

#include "engine/core/Component.h"

namespace game {

// Makes the whole level's lights stutter while the monster is on the player's floor; the
// lights come back on the moment it leaves.
class BlackoutIfSameFloor : public engine::Component {
public:
    bool isEnemyOnTheSameFloor = false;
    float lastCheckTime = 0.0f;  ///< game time of the last flip [s]
    float randomTime = 0.0f;     ///< gap before the next flip [s]

    void EnemyOnTheSameFloor(bool onTheSameFloor);

protected:
    void Start() override;
    void Update() override;
    // Whether the lights stutter, told that the monster is (or is no longer) on the player's
    // floor.
    virtual bool Stutters(bool onTheSameFloor) const { return onTheSameFloor; }
};

}  // namespace game
