/*
 * Owns an offscreen render target: an RGBA8 colour texture and a 24-bit depth renderbuffer
 * attached to one framebuffer object. The constructor creates and checks them, ReadPixels copies
 * the colour back to memory, and the destructor deletes them. These steps need a current GL
 * context and change its bindings without restoring them.
 */
#include "engine/render/gl/GlFramebuffer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::gl {

// Sizes below 1 are raised to 1, so a request for 0x0 gives a 1x1 target.
GlFramebuffer::GlFramebuffer(int width, int height, GLenum filter)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete when sampled.
    SetFilter(filter);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run when a constructor throws, so the three objects are deleted
        // here.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depth_);
        glDeleteTextures(1, &color_);
        throw std::runtime_error("render target " + std::to_string(width_) + "x" +
                                 std::to_string(height_) + " is incomplete (status " +
                                 std::to_string(status) + ")");
    }
}

GlFramebuffer::~GlFramebuffer() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &color_);
}

void GlFramebuffer::SetFilter(GLenum filter) {
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
}

std::vector<std::uint8_t> GlFramebuffer::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // GL returns the bottom row first, so row y trades places with row height - 1 - y. With 5
    // rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height_ - 1 - y) * row);
    return pixels;
}

}  // namespace engine::gl
