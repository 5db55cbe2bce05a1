#pragma once

#include "game/abilities/PotionEffect.h"

namespace game {

// The fog closes in around the player: the falloff thickens and fades back at the end.
class LimitedVisionEffect : public PotionEffect {
public:
    float currentFallOffValue = 0.0f;  ///< the level's own fog, taken at start [1/m]
    float limitedFallOffValue = 0.4f;  ///< the fog while it lasts [1/m]

    engine::Routine StartEffect() override;
    engine::Routine EndEffect() override;
    void ChangeValue(float falloff);

protected:
    void Start() override;
};

}  // namespace game
