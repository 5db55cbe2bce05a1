#pragma once

#include <unordered_set>

#include <glm/glm.hpp>

#include "engine/nav/NavMeshQuery.h"

namespace engine {

// Where a point stands against a walkable region of the navmesh.
enum class NavMeshReach {
    OffMesh,      ///< no mesh polygon within the search box
    Unreachable,  ///< on the mesh, but no walk over the mesh's links leads there
    Reachable,
};

// The part of a navmesh that can be walked to from one start point, through the links between
// its polygons (off-mesh links included), for asking about many points at once.
class NavMeshReachability {
public:
    // `halfExtents` is the box in which a point may lie off the mesh and still be snapped on [m].
    NavMeshReachability(const dtNavMesh& mesh, const glm::vec3& start,
                        const glm::vec3& halfExtents);

    bool startOnMesh() const { return !reached_.empty(); }
    NavMeshReach Of(const glm::vec3& point) const;

private:
    NavMeshQuery query_;
    glm::vec3 halfExtents_;
    std::unordered_set<dtPolyRef> reached_;  // empty when the start is off the mesh
};

}  // namespace engine
