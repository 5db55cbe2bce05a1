#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/abilities/PotionEffect.h"

namespace game {

// The bags glow through walls: a camera that draws only the bags' glow, over everything else.
class MoneyBagsVisionEffect : public PotionEffect {
public:
    engine::Ref<engine::GameObject> moneyBagsCamera;

    engine::GameObject* GetEffectCamera() const { return moneyBagsCamera.Get(); }
    engine::Routine StartEffect() override;
    engine::Routine EndEffect() override;
};

}  // namespace game
