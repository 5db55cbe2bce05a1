/*
 * Checks and stores a triangle list, then turns it into a Bullet triangle mesh on request. The
 * scale is baked into the copied vertices, so a new scale needs a newly built shape.
 */
#include "engine/physics/MeshCollider.h"

#include <stdexcept>
#include <string>

#include "engine/physics/BuiltShape.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("mesh collider: " + std::to_string(indices.size()) +
                                    " indices do not make whole triangles");
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= vertices.size()) {
            throw std::invalid_argument("mesh collider: index " + std::to_string(i) + " is " +
                                        std::to_string(indices[i]) + " but there are only " +
                                        std::to_string(vertices.size()) + " vertices");
        }
    }
    // Reached only once all checks have passed, so a throw leaves the previous mesh in place.
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

BuiltShape MeshCollider::BuildShape(const glm::vec3& scale) const {
    BuiltShape built;
    // An empty index list passes SetMesh and ends here with no shape set.
    if (indices_.empty())
        return built;
    built.vertices.reserve(vertices_.size() * 3);
    for (const glm::vec3& vertex : vertices_) {
        glm::vec3 scaled = vertex * scale;
        built.vertices.insert(built.vertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    built.indices.assign(indices_.begin(), indices_.end());
    // Bullet keeps pointers into these buffers instead of copying them, so vertices, indices and
    // mesh must outlive the shape, and the vectors must not be resized from here on. Twelve
    // indices make 4 triangles.
    built.mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(built.indices.size() / 3), built.indices.data(), 3 * sizeof(int),
        static_cast<int>(vertices_.size()), built.vertices.data(), 3 * sizeof(btScalar));
    built.shape = std::make_unique<btBvhTriangleMeshShape>(built.mesh.get(), true);
    return built;
}

}  // namespace engine
