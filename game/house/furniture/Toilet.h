#pragma once

#include "engine/core/Ref.h"
#include "game/house/furniture/OpeningFurniture.h"

namespace engine {
class Collider;
}

namespace game {

// A toilet cubicle door: hides like a cupboard, holds nothing. The cubicle's enemy detector is
// there only while the door is shut.
class Toilet : public OpeningFurniture {
public:
    engine::Ref<engine::Collider> enemyDetectorCollider;

protected:
    void Start() override;
    void MovementBegins() override;
    void MovementEnds() override;
};

}  // namespace game
