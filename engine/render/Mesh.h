#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

enum class PrimitiveType { Cube, Plane, Sphere, Capsule, Cylinder, Quad };

// Triangle geometry in the object's own space. Front faces wind clockwise when seen from the
// side their normal points to (our axes are left-handed: +X right, +Y up, +Z forward).
class Mesh {
public:
    struct SubMesh {
        std::uint32_t indexStart = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec2> uvs2;  ///< light-map coordinates; the first set is used when empty
    // Painted over the material's colour by their alpha (a clock's dial in lesson and break
    // colours); none leaves the material as it is.
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    // One per material slot; empty means the whole index list is one part.
    std::vector<SubMesh> subMeshes;

    // Call after editing the arrays: bounds are recomputed and the GPU copy is refreshed.
    void MarkChanged();
    const Bounds& bounds() const { return bounds_; }
    std::uint64_t version() const { return version_; }
    std::uint64_t id() const { return id_; }
    std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(std::size_t index) const;
    // What a level loader or a test should check before handing the mesh to a renderer.
    bool IsValid() const;

    // The built-in shapes, 1 m across and centred on the origin. Plane: a 10 m square facing up;
    // Quad: facing -Z, towards a camera that looks along +Z; Capsule and Cylinder: 2 m tall.
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // One shared copy per shape, for the many props that use the same one.
    static const std::shared_ptr<Mesh>& SharedPrimitive(PrimitiveType type);
    static std::shared_ptr<Mesh> CreateCube();
    static std::shared_ptr<Mesh> CreatePlane(int segments = 10);
    static std::shared_ptr<Mesh> CreateQuad();
    static std::shared_ptr<Mesh> CreateSphere(int rings = 12, int sectors = 24);
    static std::shared_ptr<Mesh> CreateCylinder(int sectors = 24);
    static std::shared_ptr<Mesh> CreateCapsule(int rings = 12, int sectors = 24);

private:
    Bounds bounds_;
    std::uint64_t version_ = 0;
    std::uint64_t id_ = ++lastId_;
    static inline std::uint64_t lastId_ = 0;
};

}  // namespace engine
