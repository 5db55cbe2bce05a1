#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace game {

// Places worth walking to when nothing better is known: the walkable floor of the level's
// navmesh gathered into cells of a few metres, one point per cell and storey. The player plans
// on the navmesh like a person who knows the house's floor plan, not its contents.
class AutoplayWaypoints {
public:
    static constexpr float kCellSize = 3.0f;    ///< one waypoint per cell this wide [m]
    static constexpr float kStoreyStep = 1.5f;  ///< heights this far apart are other cells [m]

    // From the current navmesh; empty when none is loaded.
    static std::vector<glm::vec3> FromNavMesh();
};

}  // namespace game
