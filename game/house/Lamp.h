#pragma once

#include "engine/core/Component.h"

namespace game {

// The upper floor's lamps: they stutter only while the monster and the player are both up
// there (floor 2), and come back on when that ends.
class Lamp : public engine::Component {
public:
    static constexpr int kUpperFloor = 2;

    bool isEnemyOnTheSameFloor = false;
    float lastCheckTime = 0.0f;  ///< game time of the last flip [s]
    float randomTime = 0.0f;     ///< gap before the next flip [s]

    void EnemyOnTheSameFloor(bool onTheSameFloor);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
