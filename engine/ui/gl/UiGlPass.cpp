/*
 * Draws the interface's list of quads with OpenGL as the last layer of a frame. AttachTo registers
 * a callback that rebuilds the list and passes it to Draw, which sets the blending state, streams
 * the vertices into one buffer and issues a draw call per visible command. UiGlTextures supplies
 * the texture for each command and uploads it when needed. The frame counter ties the two
 * together: it marks when a texture was last sampled and decides when idle ones are dropped.
 */
#include "engine/ui/gl/UiGlPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine::gl {
namespace {

// Maps interface pixels to clip space: on a screen 1920 wide, x 0 becomes -1, 960 becomes 0 and
// 1920 becomes 1. Both spaces have +y up, so nothing is flipped.
constexpr const char* kVertexSource = R"glsl(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)glsl";

constexpr const char* kFragmentSource = R"glsl(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    // Glyph atlases hold coverage only: it shapes the alpha of the vertex colour.
    if (uCoverage == 1)
        texel = vec4(1.0, 1.0, 1.0, texel.r);
    fragColor = vColor * texel;
}
)glsl";

constexpr std::uint64_t kPurgeEveryFrames = 600;  ///< drop textures no longer drawn [frames]

// The clip rectangle in output pixels, widened to whole pixels; empty when nothing shows.
glm::ivec4 ScissorOf(const UiRect& clip, glm::vec2 scale, glm::ivec2 outputSize) {
    // Rounding outwards keeps partly covered edge pixels: a clip from 10.2 to 20.5 at scale 1.5
    // spans 15.3 to 30.75 and becomes 15 to 31, a width of 16.
    const int x0 = std::max(0, static_cast<int>(std::floor(clip.min.x * scale.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(clip.min.y * scale.y)));
    const int x1 = std::min(outputSize.x, static_cast<int>(std::ceil(clip.max.x * scale.x)));
    const int y1 = std::min(outputSize.y, static_cast<int>(std::ceil(clip.max.y * scale.y)));
    // A clip wholly off the screen would give a negative size, which glScissor rejects with an
    // error, so it is held at 0 and Draw skips the command.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

UiGlPass::UiGlPass()
    : program_(std::make_unique<GlProgram>("interface", kVertexSource, kFragmentSource)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the attribute layout together with the buffer bound at each pointer
    // call, so the buffer must be bound first. The locations 0, 2 and 4 must match those in the
    // vertex shader.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

UiGlPass::~UiGlPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

UiGlPass& UiGlPass::AttachTo(GlRenderer& renderer) {
    auto pass = std::make_shared<UiGlPass>();
    // Taken before the move into the callback empties the pointer; the reference holds only as
    // long as the renderer keeps that callback.
    UiGlPass& attached = *pass;
    renderer.AddScreenPass([pass = std::move(pass)](glm::ivec2 size) {
        // Built here, after LateUpdate, so the frame's last layout and visibility changes show.
        pass->Draw(UiSystem::Current().BuildDrawList(), size);
    });
    return attached;
}

void UiGlPass::StreamVertices(const UiDrawList& list) {
    const std::size_t bytes = list.vertices().size() * sizeof(UiVertex);
    // Capacity at least doubles when it grows and never shrinks: from 1000 bytes, a need of 1200
    // gives 2000 and a need of 5000 gives 5000.
    if (bytes > capacityBytes_)
        capacityBytes_ = std::max(bytes, capacityBytes_ * 2);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store each frame: the driver need not wait for last frame's draws to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacityBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.vertices().data());
}

void UiGlPass::Draw(const UiDrawList& list, glm::ivec2 outputSize) {
    ++frame_;
    const int uploadsBefore = textures_.uploads();
    stats_ = {};
    // Runs ahead of the early return, so textures are released even while the interface is empty.
    // At frame 1200, those last sampled before frame 600 go.
    if (frame_ % kPurgeEveryFrames == 0)
        textures_.PurgeUnusedSince(frame_ - kPurgeEveryFrames);
    if (list.vertices().empty() || outputSize.x <= 0 || outputSize.y <= 0)
        return;

    // Falling back to the output size keeps the division below from dividing by zero and gives a
    // scale of 1.
    const glm::vec2 screen = list.screenSize.x > 0 && list.screenSize.y > 0
                                 ? glm::vec2(list.screenSize)
                                 : glm::vec2(outputSize);
    const glm::vec2 scale = glm::vec2(outputSize) / screen;

    glViewport(0, 0, outputSize.x, outputSize.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up in the framebuffer: 0.5 drawn over 0.5
    // gives 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    glUseProgram(program_->id());
    glUniform2f(program_->Uniform("uScreenSize"), screen.x, screen.y);
    glUniform1i(program_->Uniform("uTexture"), 0);
    const GLint coverage = program_->Uniform("uCoverage");
    glBindVertexArray(vao_);
    StreamVertices(list);
    glActiveTexture(GL_TEXTURE0);

    for (const UiDrawCommand& command : list.commands()) {
        const glm::ivec4 scissor = ScissorOf(command.clip, scale, outputSize);
        // Skipping before the texture lookup means a command that is clipped away neither uploads
        // its texture nor counts as using it.
        if (command.vertexCount == 0 || scissor.z == 0 || scissor.w == 0)
            continue;
        glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
        // The lookup may bind another texture while uploading, so its result is bound afterwards,
        // on the unit selected above.
        glBindTexture(GL_TEXTURE_2D, textures_.Sampled(command.texture, frame_));
        glUniform1i(coverage, command.texture && command.alphaTexture ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(command.firstVertex),
                     static_cast<GLsizei>(command.vertexCount));
        ++stats_.drawCalls;
        stats_.vertices += command.vertexCount;
    }

    glBindVertexArray(0);
    // The scissor test and the depth mask also limit glClear, so leaving them set would keep a
    // later clear from covering the whole target or its depth.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    stats_.textureUploads = textures_.uploads() - uploadsBefore;
}

}  // namespace engine::gl
