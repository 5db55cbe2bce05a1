#pragma once

#include <glm/glm.hpp>

namespace engine {

// The answer of a navmesh point query: whether the mesh was found, the point on it and how far
// that point is from the one asked about.
struct NavMeshHit {
    bool hit = false;
    glm::vec3 position{0.0f};  ///< on the mesh [m]
    float distance = 0.0f;     ///< from the queried point, or along a ray [m]
    glm::vec3 normal{0.0f};    ///< of the wall that stopped a ray; zero otherwise
};

}  // namespace engine
