#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/OcclusionBuffer.h"

namespace engine {

class Camera;
class Material;
class MeshRenderer;
class Shader;
struct ShaderPass;

// A lamp as one frame's drawing sees it: intensity folded into the colour.
struct FrameLight {
    glm::vec3 position{0.0f};  ///< [m]
    glm::vec3 color{0.0f};
    float range = 0.0f;  ///< [m]
};

struct DrawItem {
    static constexpr int kMaxLights = 8;  ///< lamps that light one object
    using LightList = std::array<std::uint16_t, kMaxLights>;

    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    Mesh::SubMesh part;
    const Material* material = nullptr;
    const ShaderPass* pass = nullptr;
    glm::mat4 model{1.0f};
    float viewDepth = 0.0f;  ///< distance in front of the camera [m]
    int queue = 0;
    int passIndex = 0;
    int lightCount = 0;
    LightList lights{};  ///< indices into DrawList::lights(), strongest first
};

// What one camera draws this frame, in order: the renderers its culling mask and view let
// through and no solid box hides (walls, floors and ceilings drawn as cubes hide what is wholly
// behind them), each part with its material and passes (or the replacement shader's), opaque near
// to far, then blended far to near, each with the lamps that reach it. No GL here, so tests can
// look at exactly what a camera would draw.
class DrawList {
public:
    void Build(const Camera& camera);

    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<FrameLight>& lights() const { return lights_; }
    std::size_t culledByView() const { return culledByView_; }
    std::size_t culledByOcclusion() const { return culledByOcclusion_; }

    // Off draws everything in view, hidden or not (for comparing pictures and costs).
    bool occlusionCulling = true;

private:
    struct Candidate {
        const MeshRenderer* renderer = nullptr;
        glm::mat4 model{1.0f};
        Bounds bounds;
    };
    // A renderer that hides what is behind it: a cube whose every part is drawn opaque and
    // writes depth.
    static bool IsOccluder(const MeshRenderer& renderer, const Shader* replacement,
                           const std::string& tag);
    void AddItems(const Candidate& candidate, const glm::mat4& view, Shader* replacement,
                  const std::string& tag);
    void SelectLights(DrawItem& item, const glm::vec3& center, const glm::vec3& extents) const;

    std::vector<Candidate> candidates_;
    OcclusionBuffer occlusion_;
    std::vector<DrawItem> items_;
    std::vector<FrameLight> lights_;
    std::size_t culledByView_ = 0;
    std::size_t culledByOcclusion_ = 0;
};

}  // namespace engine
