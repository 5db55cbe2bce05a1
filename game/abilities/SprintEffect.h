#pragma once

#include "engine/core/Ref.h"
#include "game/abilities/PotionEffect.h"

namespace engine {
class FirstPersonController;
}

namespace game {

// One long run at once; the sprint itself times it, so the end has nothing to undo.
class SprintEffect : public PotionEffect {
public:
    engine::Ref<engine::FirstPersonController> controller;

    engine::Routine StartEffect() override;
};

}  // namespace game
