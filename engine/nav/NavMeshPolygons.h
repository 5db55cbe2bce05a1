#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class NavMeshData;

// One walkable polygon of a navmesh, its corners in order.
struct NavMeshPolygon {
    std::vector<glm::vec3> corners;
};

// Every ground polygon of the mesh (off-mesh links left out), tile by tile in the mesh's own
// order, so the same mesh gives the same list; empty for an empty mesh.
std::vector<NavMeshPolygon> GroundPolygons(const NavMeshData& mesh);

}  // namespace engine
