/*
 * Collects level geometry as an indexed triangle list plus a separate list of boxes. Triangles and
 * quads add fresh vertices without sharing any, and ramps end up as quads.
 */
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

void NavMeshGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void NavMeshGeometry::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              const glm::vec3& d) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c, d});
    // Both triangles keep the winding a-b-c-d. With 6 vertices present the indices are 6, 7, 8 and
    // 6, 8, 9.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void NavMeshGeometry::AddBox(const glm::vec3& min, const glm::vec3& max) {
    // Sorts each axis on its own, so any two opposite corners will do.
    boxes_.push_back({glm::min(min, max), glm::max(min, max)});
}

void NavMeshGeometry::AddRamp(const glm::vec3& bottom, const glm::vec3& top, float width) {
    glm::vec3 run{top.x - bottom.x, 0.0f, top.z - bottom.z};
    // Without horizontal extent there is no direction to normalise, so a vertical or zero-length
    // ramp adds nothing.
    if (glm::dot(run, run) <= 0.0f)
        return;
    run = glm::normalize(run);
    // Side vector chosen so that bottom-left, top-left, top-right winds with the normal up.
    const glm::vec3 side = glm::vec3(run.z, 0.0f, -run.x) * (width * 0.5f);
    AddQuad(bottom - side, top - side, top + side, bottom + side);
}

void NavMeshGeometry::Append(const NavMeshGeometry& other) {
    const int offset = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    // Indices of `other` count from its own first vertex: with 10 vertices here, its index 2
    // becomes 12.
    for (int index : other.indices_)
        indices_.push_back(index + offset);
    boxes_.insert(boxes_.end(), other.boxes_.begin(), other.boxes_.end());
}

}  // namespace engine
