/*
 * Narrows the same-floor condition to floor 2, asking FloorManager only when it already holds.
 */
#include "game/house/Lamp.h"

#include "game/house/FloorManager.h"

namespace game {

bool Lamp::Stutters(bool onTheSameFloor) const {
    return onTheSameFloor && FloorManager::Instance().GetPlayerFloor() == kUpperFloor;
}

}  // namespace game
