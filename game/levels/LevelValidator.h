#pragma once

#include "game/levels/LevelData.h"
#include "game/levels/LevelError.h"

namespace game {

// Checks a parsed level as a whole and settles what depends on neighbouring cells: which way
// doors, exits and wall-backed objects face, and where each flight of stairs runs. Reachability
// needs the navmesh and is LevelNavigation's part of the check.
class LevelValidator {
public:
    static void Validate(LevelData& level, LevelErrors& errors);
};

}  // namespace game
