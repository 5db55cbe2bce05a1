#pragma once

#include "engine/nav/NavMeshBuildResult.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelError.h"
#include "game/levels/LevelLayout.h"

namespace game {

// The navmesh of a level and the check that the player can walk to everything that matters.
// Doors, planks and the puzzle wardrobe are left out of the mesh: monsters stop at doors by their
// own triggers, and every door opens for the player.
class LevelNavigation {
public:
    static engine::NavMeshBuildSettings Settings();
    static engine::NavMeshGeometry Geometry(const LevelData& level, const LevelLayout& layout);
    static engine::NavMeshBuildResult Build(const LevelData& level, const LevelLayout& layout);

    // Where the walk to an object must end: in front of an exit or a portal, else beneath it.
    static glm::vec3 ReachPoint(const LevelData& level, const LevelObject& object);

    // An error for every object of a kind that must be reachable when the player start's part of
    // the mesh does not reach it.
    static void CheckReachability(const LevelData& level, const engine::NavMeshData& mesh,
                                  LevelErrors& errors);
};

}  // namespace game
