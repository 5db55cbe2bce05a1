#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

namespace engine::gl {

// A colour texture with a depth buffer to draw into: a camera's render texture, or the whole
// frame when rendering offscreen (screenshot tests, benchmarks).
class GlFramebuffer {
public:
    GlFramebuffer(int width, int height, GLenum filter);
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;
    ~GlFramebuffer();

    int width() const { return width_; }
    int height() const { return height_; }
    GLuint framebuffer() const { return framebuffer_; }
    GLuint colorTexture() const { return color_; }
    void SetFilter(GLenum filter);

    // RGBA8 rows, top row first, as an image viewer shows them.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    int width_;
    int height_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace engine::gl
