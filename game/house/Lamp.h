#pragma once

#include "game/house/BlackoutIfSameFloor.h"

namespace game {

// The upper floor's lamps: they stutter only while the monster and the player are both up
// there (floor 2), and come back on when that ends.
class Lamp : public BlackoutIfSameFloor {
public:
    static constexpr int kUpperFloor = 2;

protected:
    bool Stutters(bool onTheSameFloor) const override;
};

}  // namespace game
