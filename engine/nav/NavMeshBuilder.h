#pragma once

#include "engine/nav/NavMeshBuildResult.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

// Turns a level's solid geometry into a tiled Detour navmesh with Recast. Tiles are voxelised
// side by side on worker threads that are joined before Build returns, so a large house loads
// quickly; the result says whether it worked and why not.
class NavMeshBuilder {
public:
    explicit NavMeshBuilder(NavMeshBuildSettings settings = {}) : settings_(settings) {}

    NavMeshBuildResult Build(const NavMeshGeometry& geometry) const;

    const NavMeshBuildSettings& settings() const { return settings_; }

private:
    NavMeshBuildSettings settings_;
};

}  // namespace engine
