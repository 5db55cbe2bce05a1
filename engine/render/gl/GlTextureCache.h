#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/gl/GlFramebuffer.h"

namespace engine {
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace engine

namespace engine::gl {

// GPU copies of images and the framebuffers behind render textures, made on first use and
// remade when the texture changed (new pixels, new size, filter, released and created again).
class GlTextureCache {
public:
    GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The texture name to sample; white for none.
    GLuint Sampled(const std::shared_ptr<Texture>& texture);
    // The plain white image that stands in for no texture.
    GLuint white() const { return white_; }
    // Null when the render texture has been released.
    GlFramebuffer* Target(const std::shared_ptr<RenderTexture>& texture);
    void Purge();

private:
    struct GpuImage {
        GLuint texture = 0;
        std::uint64_t version = 0;
        std::weak_ptr<Texture> owner;
    };
    struct GpuTarget {
        std::unique_ptr<GlFramebuffer> framebuffer;
        std::uint64_t version = 0;
        std::weak_ptr<RenderTexture> owner;
    };
    GLuint Upload(GpuImage& gpu, const Texture2D& image);

    std::unordered_map<std::uint64_t, GpuImage> images_;
    std::unordered_map<std::uint64_t, GpuTarget> targets_;
    GLuint white_ = 0;
};

}  // namespace engine::gl
