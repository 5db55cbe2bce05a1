#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

namespace engine {

class Material;

// Draws a mesh with one material per part. Materials are shared until material() is asked
// for, which gives this renderer its own copy (so one prop can glow without the rest).
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;     ///< kept for content; the renderer draws no shadows yet
    bool receiveShadows = true;  ///< kept for content
    int lightmapIndex = -1;      ///< into the active light set's light maps; -1 for none
    glm::vec4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};  ///< uv2 * xy + zw

    // The first shared material; null when there is none.
    Material* sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its first material (made on first use).
    Material& material();
    // This renderer's own copies of all its materials.
    std::vector<std::shared_ptr<Material>>& materials();

    Bounds worldBounds() const;

    // A new object in the scene being built with the shape and a material ("Standard" when
    // none is given): what a level loader needs for a wall, a prop or a test cube.
    static MeshRenderer& CreatePrimitive(PrimitiveType type, std::string name,
                                         std::shared_ptr<Material> material = nullptr);

    static const std::vector<MeshRenderer*>& allRenderers() { return registry_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    Material& OwnCopy(std::size_t slot);

    std::vector<bool> ownsMaterial_;
    static inline std::vector<MeshRenderer*> registry_;
};

}  // namespace engine
