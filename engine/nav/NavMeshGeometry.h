#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The solid parts of a level that the navmesh is built from, in world metres: floors, stairs,
// ramps, walls and furniture alike. Walkability comes from slope, so a triangle counts as ground
// only when its normal (b − a) × (c − a) points up. Boxes are kept as boxes: they are voxelised
// as solid blocks, which is exact and much cheaper than their twelve triangles.
class NavMeshGeometry {
public:
    struct Box {
        glm::vec3 min;
        glm::vec3 max;
    };

    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // Two triangles a-b-c and a-c-d.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
    // A solid axis-aligned box; its top is ground.
    void AddBox(const glm::vec3& min, const glm::vec3& max);
    // A sloped floor strip of `width` from `bottom` (low end centre) to `top` (high end centre);
    // the strip runs along the horizontal direction between them.
    void AddRamp(const glm::vec3& bottom, const glm::vec3& top, float width);
    void Append(const NavMeshGeometry& other);

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }  ///< three per triangle
    std::size_t triangleCount() const { return indices_.size() / 3; }
    const std::vector<Box>& boxes() const { return boxes_; }
    bool empty() const { return indices_.empty() && boxes_.empty(); }

    // For callers that fill the arrays themselves (a level's meshes).
    std::vector<glm::vec3>& mutableVertices() { return vertices_; }
    std::vector<int>& mutableIndices() { return indices_; }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<int> indices_;
    std::vector<Box> boxes_;
};

}  // namespace engine
