#pragma once

#include "engine/core/Ref.h"
#include "game/abilities/PotionEffect.h"

namespace engine {
class FirstPersonCamera;
class FirstPersonController;
class FirstPersonFootsteps;
}  // namespace engine

namespace game {

// The player walks slower, the view sways and the steps stumble.
class DrunkEffect : public PotionEffect {
public:
    engine::Ref<engine::FirstPersonController> controller;  ///< found on the player at start
    engine::Ref<engine::FirstPersonCamera> playerCamera;
    engine::Ref<engine::FirstPersonFootsteps> footstepHandler;

    engine::Routine StartEffect() override;
    engine::Routine EndEffect() override;

protected:
    void Start() override;

private:
    void DefineDrunkState();
    void SetDrunk(bool on);
};

}  // namespace game
