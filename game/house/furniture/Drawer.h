#pragma once

#include "game/house/furniture/OpeningFurniture.h"

namespace game {

// A drawer that slides out to `endTransform`'s position and back. It stays tappable while it
// slides: a second tap sends it back from where the first would have ended.
class Drawer : public OpeningFurniture {
public:
    Drawer() { soundGroupName = "drawer"; }

protected:
    void ApplyPose(bool opening, float t) override;
    void MovementEnds() override;
};

}  // namespace game
