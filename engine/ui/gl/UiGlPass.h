#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/gl/GlProgram.h"
#include "engine/ui/gl/UiGlTextures.h"

namespace engine {
class UiDrawList;
}

namespace engine::gl {

class GlRenderer;

struct UiGlFrameStats {
    int drawCalls = 0;
    std::size_t vertices = 0;
    int textureUploads = 0;
};

// Draws the interface's draw list over the finished frame: one streamed vertex buffer, the
// textures its commands sample, each command's clip as a scissor, straight-alpha blending.
// Needs a current OpenGL 3.3 context when made, when drawing and when destroyed.
class UiGlPass {
public:
    UiGlPass();
    UiGlPass(const UiGlPass&) = delete;
    UiGlPass& operator=(const UiGlPass&) = delete;
    ~UiGlPass();

    // Adds the runtime's interface as a screen pass of the renderer, drawn after every camera
    // (and so over each camera's fade overlay). The renderer owns the pass.
    static UiGlPass& AttachTo(GlRenderer& renderer);

    // Into the bound framebuffer, filling [0, outputSize); the list's own screen size is
    // stretched to it.
    void Draw(const UiDrawList& list, glm::ivec2 outputSize);

    const UiGlFrameStats& lastFrame() const { return stats_; }
    const UiGlTextures& textures() const { return textures_; }

private:
    void StreamVertices(const UiDrawList& list);

    std::unique_ptr<GlProgram> program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacityBytes_ = 0;
    UiGlTextures textures_;
    UiGlFrameStats stats_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::gl
