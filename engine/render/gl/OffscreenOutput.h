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

    glm::ivec2 size() const override { return {framebuffer_.width(), framebuffer_.height()}; }
    GLuint framebuffer() const override { return framebuffer_.framebuffer(); }
    void Present() override { glFinish(); }

    // RGBA8, top row first.
    std::vector<std::uint8_t> ReadPixels() const { return framebuffer_.ReadPixels(); }

private:
    GlFramebuffer framebuffer_;
};

}  // namespace engine::gl
