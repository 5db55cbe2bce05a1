#pragma once

#include "game/core/CustomSingleton.h"

namespace game {

// The Mansion's floor map. For now it only carries whether the map is open, which the enemy
// view reads; nothing opens it yet, so it stays closed.
class MapManager : public CustomSingleton<MapManager> {
public:
    bool isOpen = false;

    bool IsOpen() const { return isOpen; }
};

}  // namespace game
