#include "game/house/doors/SafeCodeFragmentMeshes.h"

#include <cstdint>

namespace game {

namespace {

constexpr float kStrokeWidth = 0.08f;  ///< across the slip [share of its width]
constexpr float kStrokeLength = 0.6f;  ///< along the slip [share of its depth]
constexpr float kStrokeGap = 0.18f;    ///< between stroke centres [share of its width]
constexpr float kInkHeight = 0.4f;     ///< standing on the slip [share of its thickness]

// Appends a copy of the unit cube, scaled and moved.
void AddBox(engine::Mesh& mesh, const engine::Mesh& cube, const glm::vec3& centre,
            const glm::vec3& size) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const glm::vec3& corner : cube.positions)
        mesh.positions.push_back(centre + corner * size);
    mesh.normals.insert(mesh.normals.end(), cube.normals.begin(), cube.normals.end());
    mesh.uvs.insert(mesh.uvs.end(), cube.uvs.begin(), cube.uvs.end());
    for (std::uint32_t index : cube.indices)
        mesh.indices.push_back(first + index);
}

}  // namespace

std::shared_ptr<engine::Mesh> SafeCodeFragmentMeshes::Build(int strokes) {
    const std::shared_ptr<engine::Mesh> cube = engine::Mesh::CreateCube();
    auto mesh = std::make_shared<engine::Mesh>();
    AddBox(*mesh, *cube, glm::vec3(0.0f), glm::vec3(1.0f));
    const float firstX = -kStrokeGap * static_cast<float>(strokes - 1) * 0.5f;
    for (int i = 0; i < strokes; ++i)
        AddBox(*mesh, *cube,
               {firstX + kStrokeGap * static_cast<float>(i), 0.5f + kInkHeight * 0.5f, 0.0f},
               {kStrokeWidth, kInkHeight, kStrokeLength});
    mesh->MarkChanged();
    return mesh;
}

const std::array<std::shared_ptr<engine::Mesh>, SafeCodeFragmentMeshes::kFragments>&
SafeCodeFragmentMeshes::All() {
    static const std::array<std::shared_ptr<engine::Mesh>, kFragments> meshes{Build(1), Build(2),
                                                                              Build(3), Build(4)};
    return meshes;
}

}  // namespace game
