#pragma once

#include "engine/core/Component.h"

namespace game {

// A trigger volume in a doorway for monsters: a monster stepping in is told to stop by name.
// The door itself never moves for a monster.
class DoorTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
