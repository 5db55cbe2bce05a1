#pragma once

#include "engine/core/Component.h"

namespace game {

// A volume that wakes the monster when the player walks into it.
class ActivateEnemy : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
