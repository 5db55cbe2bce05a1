#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/RenderOutput.h"

namespace engine::gl {

// A frame drawn into a framebuffer and read back: screenshot tests and benchmarks.
class OffscreenOutput : public RenderOutput {
public:
    OffscreenOutput(int width, int height) : framebuffer_(width, height, GL_NEAREST) {}
    ~OffscreenOutput() override {
        if (inFlight_)
            glDeleteSync(inFlight_);
    }
    OffscreenOutput(const OffscreenOutput&) = delete;
    OffscreenOutput& operator=(const OffscreenOutput&) = delete;

    glm::ivec2 size() const override { return {framebuffer_.width(), framebuffer_.height()}; }
    GLuint framebuffer() const override { return framebuffer_.framebuffer(); }
    // Hands the frame to the rasteriser without waiting for it, so the next frame's game logic
    // runs while this one is drawn; only the frame before must be done, so at most one frame
    // waits behind the one being drawn.
    void Present() override {
        GLsync finished = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        if (inFlight_) {
            glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
            glDeleteSync(inFlight_);
        }
        inFlight_ = finished;
    }

    // RGBA8, top row first; waits for the frame to be drawn.
    std::vector<std::uint8_t> ReadPixels() const { return framebuffer_.ReadPixels(); }

private:
    GlFramebuffer framebuffer_;
    GLsync inFlight_ = nullptr;  ///< the frame presented last, until the next is presented
};

}  // namespace engine::gl
