/*
 * Maps engine textures to GL objects, keyed by texture id and refreshed when the content version
 * differs from the one recorded at the last upload or rebuild. Sampling a render texture goes
 * through its framebuffer's colour texture, while plain images are uploaded here. Entries hold
 * only weak references, so the cache does not keep a texture alive; Purge frees what belonged to
 * textures that have since gone.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlWhiteTexture.h"

namespace engine::gl {
namespace {

GLint Filter(FilterMode mode) {
    return mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

}  // namespace

GlTextureCache::GlTextureCache() : white_(CreateWhiteTexture()) {}

GlTextureCache::~GlTextureCache() {
    // Image textures are bare GL names and need deleting by hand; the framebuffers in targets_ are
    // owned by unique_ptr and go with the map.
    for (auto& [id, gpu] : images_)
        glDeleteTextures(1, &gpu.texture);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Sampled(const std::shared_ptr<Texture>& texture) {
    if (!texture)
        return white_;
    if (auto target = std::dynamic_pointer_cast<RenderTexture>(texture)) {
        GlFramebuffer* framebuffer = Target(target);
        return framebuffer ? framebuffer->colorTexture() : white_;
    }
    auto* image = dynamic_cast<const Texture2D*>(texture.get());
    if (!image)
        return white_;
    // A first lookup inserts an entry whose texture name is 0, which the next test treats as not
    // yet uploaded.
    GpuImage& gpu = images_[texture->id()];
    if (!gpu.texture || gpu.version != texture->contentVersion()) {
        gpu.owner = texture;
        return Upload(gpu, *image);
    }
    return gpu.texture;
}

GLuint GlTextureCache::Upload(GpuImage& gpu, const Texture2D& image) {
    if (!gpu.texture)
        glGenTextures(1, &gpu.texture);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    // Rows are read as tightly packed. With an alignment of 8, a 3-pixel row of 12 bytes would be
    // read as 16 and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels().data());
    const GLint wrap = image.wrapMode() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint filter = Filter(image.filterMode());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // glTexImage2D replaced level 0 only, so the smaller levels are rebuilt after each upload.
    // Point filtering reads level 0 alone and needs none.
    if (filter == GL_LINEAR) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
    gpu.version = image.contentVersion();
    return gpu.texture;
}

GlFramebuffer* GlTextureCache::Target(const std::shared_ptr<RenderTexture>& texture) {
    // A released render texture drops its framebuffer at once, without waiting for Purge.
    if (!texture || !texture->IsCreated()) {
        if (texture)
            targets_.erase(texture->id());
        return nullptr;
    }
    GpuTarget& gpu = targets_[texture->id()];
    if (!gpu.framebuffer || gpu.version != texture->contentVersion()) {
        const GLenum filter = static_cast<GLenum>(Filter(texture->filterMode()));
        // With the size unchanged, the framebuffer is kept and only its filter is set; a new size
        // needs a new one. That destroys the old framebuffer, so pointers returned earlier must
        // not be kept across such a change.
        if (gpu.framebuffer && gpu.framebuffer->width() == texture->width() &&
            gpu.framebuffer->height() == texture->height()) {
            gpu.framebuffer->SetFilter(filter);
        } else {
            gpu.framebuffer =
                std::make_unique<GlFramebuffer>(texture->width(), texture->height(), filter);
        }
        gpu.owner = texture;
        gpu.version = texture->contentVersion();
    }
    return gpu.framebuffer.get();
}

// Needs the GL context current, since it deletes textures. The loop moves on through erase's
// return value because the erased iterator is no longer valid.
void GlTextureCache::Purge() {
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(targets_, [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace engine::gl
