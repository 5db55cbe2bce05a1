#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace engine {
class Collider;
}

namespace game {

// The bathroom light switch: a one-time scare. Flipped, the level's lights stutter, the bulb
// bursts in sparks, the lights come back and the switch is gone.
class Bathroom : public Interactable {
public:
    engine::Ref<engine::GameObject> sparks;  ///< the spark effect, off until the bulb bursts
    engine::Ref<engine::Collider> coll;      ///< the switch's tap collider

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintSwitch"; }

protected:
    void Start() override;

private:
    engine::Routine LightSwitch();
};

}  // namespace game
