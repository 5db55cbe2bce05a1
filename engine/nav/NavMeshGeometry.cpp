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
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void NavMeshGeometry::AddBox(const glm::vec3& min, const glm::vec3& max) {
    const glm::vec3 p000{min.x, min.y, min.z}, p100{max.x, min.y, min.z};
    const glm::vec3 p010{min.x, max.y, min.z}, p110{max.x, max.y, min.z};
    const glm::vec3 p001{min.x, min.y, max.z}, p101{max.x, min.y, max.z};
    const glm::vec3 p011{min.x, max.y, max.z}, p111{max.x, max.y, max.z};
    AddQuad(p010, p011, p111, p110);  // top, normal +Y
    AddQuad(p000, p100, p101, p001);  // bottom, normal -Y
    AddQuad(p000, p010, p110, p100);  // -Z
    AddQuad(p001, p101, p111, p011);  // +Z
    AddQuad(p000, p001, p011, p010);  // -X
    AddQuad(p100, p110, p111, p101);  // +X
}

void NavMeshGeometry::AddRamp(const glm::vec3& bottom, const glm::vec3& top, float width) {
    glm::vec3 run{top.x - bottom.x, 0.0f, top.z - bottom.z};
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
    for (int index : other.indices_)
        indices_.push_back(index + offset);
}

}  // namespace engine
