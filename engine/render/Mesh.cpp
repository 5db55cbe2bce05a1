/*
 * Keeps a mesh's derived data in step with its public arrays, checks those arrays and hands out
 * the built-in shapes. Callers fill the arrays first and then call MarkChanged(), since nothing
 * here notices an edit by itself. CreatePrimitive() builds a fresh mesh on each call, while
 * SharedPrimitive() keeps the first one it gets for each shape.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>

namespace engine {

void Mesh::MarkChanged() {
    if (positions.empty()) {
        bounds_ = {};
    } else {
        glm::vec3 low = positions.front();
        glm::vec3 high = positions.front();
        for (const glm::vec3& p : positions) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        bounds_ = Bounds::FromMinMax(low, high);
    }
    ++version_;
}

Mesh::SubMesh Mesh::GetSubMesh(std::size_t index) const {
    if (subMeshes.empty())
        return {0, static_cast<std::uint32_t>(indices.size())};
    // An index past the end gets the last part: with 2 parts, index 5 gives part 1.
    return subMeshes[std::min(index, subMeshes.size() - 1)];
}

bool Mesh::IsValid() const {
    if (positions.empty() || indices.size() % 3 != 0)
        return false;
    if (!normals.empty() && normals.size() != positions.size())
        return false;
    if (!uvs.empty() && uvs.size() != positions.size())
        return false;
    if (!uvs2.empty() && uvs2.size() != positions.size())
        return false;
    if (!colors.empty() && colors.size() != positions.size())
        return false;
    for (std::uint32_t index : indices) {
        if (index >= positions.size())
            return false;
    }
    for (const SubMesh& part : subMeshes) {
        // Widened before adding: with a 64-bit size_t, a start of 4294967295 and a count of 1
        // can't wrap round to 0 and pass.
        if (std::size_t(part.indexStart) + part.indexCount > indices.size())
            return false;
    }
    return true;
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return CreateCube();
        case PrimitiveType::Plane:
            return CreatePlane();
        case PrimitiveType::Sphere:
            return CreateSphere();
        case PrimitiveType::Capsule:
            return CreateCapsule();
        case PrimitiveType::Cylinder:
            return CreateCylinder();
        case PrimitiveType::Quad:
            return CreateQuad();
    }
    return CreateCube();
}

const std::shared_ptr<Mesh>& Mesh::SharedPrimitive(PrimitiveType type) {
    // Indexed by the enum's value, so the 6 must grow with PrimitiveType. Editing a mesh from here
    // changes it for its other holders too.
    static std::array<std::shared_ptr<Mesh>, 6> shared;
    auto& slot = shared[static_cast<std::size_t>(type)];
    if (!slot)
        slot = CreatePrimitive(type);
    return slot;
}

}  // namespace engine
