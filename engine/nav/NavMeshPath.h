#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class NavMeshPathStatus {
    Complete,  ///< ends at the destination
    Partial,   ///< the destination is cut off; ends at the nearest reachable point
    Invalid,   ///< no path: a point is off the mesh or no mesh is loaded
};

// The straight-line corners of a path over the navmesh, start and end included.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<glm::vec3> corners;  ///< [m]

    bool found() const { return status != NavMeshPathStatus::Invalid; }
    float Length() const;  ///< along the corners [m]
};

}  // namespace engine
