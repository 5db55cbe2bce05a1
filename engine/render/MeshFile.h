#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// The compact model files of content/models: positions, normals and one colour per part, as a
// converter wrote them. Little-endian:
//   "NKMESH" u16 version (1)
//   u32 vertexCount, u32 indexCount, u32 partCount
//   partCount x { u32 indexStart, u32 indexCount, f32 r, g, b, a }
//   vertexCount x { f32 x, y, z, nx, ny, nz }
//   indexCount x u32
// A model is laid in a 1 m box standing on its origin (x and z from -0.5 to 0.5, y from 0 to
// 1), its front towards +Z, so a kind scales it to its own size.
class MeshFile {
public:
    struct Load {
        std::shared_ptr<Mesh> mesh;      ///< null when the file is refused
        std::vector<glm::vec4> colours;  ///< one per sub-mesh
        std::string error;
    };

    static Load Read(const std::filesystem::path& path);
    static Load Parse(const std::string& bytes);
    static std::string Serialize(const Mesh& mesh, const std::vector<glm::vec4>& colours);
    // One loaded copy per file for every object that draws it; a refused file is logged once
    // and gives null.
    static const Load& Shared(const std::filesystem::path& path);
};

}  // namespace engine
