#pragma once

#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/ui/UiTexture.h"

namespace engine::gl {

// GPU copies of the interface's textures (font atlases, sprites), made on first use and sent
// again when a texture's version moves on. Needs a current OpenGL context.
class UiGlTextures {
public:
    UiGlTextures();
    UiGlTextures(const UiGlTextures&) = delete;
    UiGlTextures& operator=(const UiGlTextures&) = delete;
    ~UiGlTextures();

    // The texture name to sample in frame `frame`; white for none or for pixels that do not
    // match the stated size.
    GLuint Sampled(const UiTexture* texture, std::uint64_t frame);
    // Drops the copies not sampled since `frame`.
    void PurgeUnusedSince(std::uint64_t frame);

    int uploads() const { return uploads_; }  ///< since made
    std::size_t count() const { return textures_.size(); }

private:
    struct GpuTexture {
        GLuint name = 0;
        std::uint64_t serial = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        UiTextureFormat format = UiTextureFormat::Rgba8;
        std::uint64_t lastUsed = 0;
    };
    void Upload(GpuTexture& gpu, const UiTexture& texture);

    std::unordered_map<const UiTexture*, GpuTexture> textures_;
    GLuint white_ = 0;
    int uploads_ = 0;
};

}  // namespace engine::gl
