#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Static level geometry as triangles in the object's frame (three indices a triangle). It is
// never the shape of a moving rigid body.
class MeshCollider : public Collider {
public:
    // Throws std::invalid_argument for an index count that is not a multiple of three or an
    // index past the vertices.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    glm::vec3 ShapeCentre() const override { return glm::vec3(0.0f); }
    BuiltShape BuildShape(const glm::vec3& scale) const override;
    bool CanMove() const override { return false; }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
