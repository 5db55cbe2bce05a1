#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/EngineSystem.h"
#include "engine/render/CubeFaceLights.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShaderPass.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlSceneProgram.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/RenderOutput.h"

namespace engine {
class Camera;
}

namespace engine::gl {

struct FrameStats {
    int cameras = 0;
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int hiddenObjects = 0;  ///< in view but behind walls, so not drawn
};

// Draws every enabled camera, lowest depth first, each into its render texture or its part of
// the output, then the screen passes (interface), then presents. Needs a current OpenGL 3.3
// context when made and whenever it renders.
class GlRenderer : public EngineSystem {
public:
    explicit GlRenderer(RenderOutput& output);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override;

    void Render() override;

    // Drawn over the whole output after the cameras, before presenting [output size in px].
    void AddScreenPass(std::function<void(glm::ivec2 size)> pass) {
        screenPasses_.push_back(std::move(pass));
    }
    const FrameStats& lastFrame() const { return stats_; }
    // Off sends every object in view to the GPU, hidden or not (for comparing).
    void SetOcclusionCulling(bool on) { drawList_.occlusionCulling = on; }
    // Off lights every face of a cube with all of the cube's lamps (for comparing).
    void SetFaceLighting(bool on) { faceLighting_ = on; }
    // The cameras that draw to the output draw a picture this much smaller on each side, blown
    // up with hard-edged pixels before the interface is drawn at full size over it. On a
    // software renderer the frame's cost is in its pixels. [kMinRenderScale..1]
    void SetRenderScale(float scale);
    float renderScale() const { return renderScale_; }
    static constexpr float kMinRenderScale = 0.25f;

private:
    struct PipelineState {
        int cull = -1;
        int blend = -1;
        int depthWrite = -1;
        int depthTest = -1;
    };

    void RenderCamera(const Camera& camera, bool drawOverlay);
    // Where the cameras that draw to the output draw this frame: the output, or the smaller
    // scene picture.
    GLuint BeginScenePicture(glm::ivec2 outputSize);
    void ShowScenePicture(glm::ivec2 outputSize);
    bool OverlaidByLaterCamera(const std::vector<Camera*>& cameras, std::size_t index);
    // The variant for this draw, built on first use, with the camera's values set.
    GlSceneProgram& UseProgram(const ShaderVariant& variant, const Camera& camera);
    // A cube with lamps goes face by face, each face with the lamps that reach it.
    void Draw(const DrawItem& item, const Camera& camera);
    void DrawPart(const DrawItem& item, const Camera& camera, const Mesh::SubMesh& part,
                  int lightCount, const DrawItem::LightList& lights);
    void DrawOverlay(const glm::vec4& color);
    void SetCull(CullMode mode);
    void SetBlend(bool on);
    void SetDepthWrite(bool on);
    void SetDepthTest(bool on);

    RenderOutput& output_;
    std::array<std::unique_ptr<GlSceneProgram>, ShaderVariant::kCount> programs_;
    std::unique_ptr<GlProgram> overlayProgram_;
    GLuint overlayVao_ = 0;
    GLuint overlayVbo_ = 0;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    DrawList drawList_;
    std::vector<CubeFaceLights::Run> faceRuns_;  ///< scratch, kept to save allocations
    glm::vec4 eye_{0.0f, 0.0f, 0.0f, 1.0f};      ///< the camera's, as CubeFaceLights takes it
    bool faceLighting_ = true;
    float renderScale_ = 1.0f;
    std::unique_ptr<GlFramebuffer> scenePicture_;  ///< the scaled 3-D picture, when below 1
    GLuint sceneFramebuffer_ = 0;                  ///< where screen cameras draw this frame
    glm::vec2 sceneScale_{1.0f};                   ///< scene picture size / output size
    GLuint current_ = 0;                           ///< the program in use
    std::uint64_t cameraSerial_ = 0;
    PipelineState state_;
    FrameStats stats_;
    std::uint64_t frames_ = 0;
    std::vector<std::function<void(glm::ivec2)>> screenPasses_;
};

}  // namespace engine::gl
