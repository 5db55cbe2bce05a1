/*
 * Keeps one GPU texture per interface texture, keyed by its address, and uploads only when needed.
 * Sampled returns the stored copy if serial and version still match, and otherwise checks the
 * pixel count and calls Upload. Each lookup stamps the entry with the frame, which
 * PurgeUnusedSince later compares to free idle copies. The source textures are not owned, and a
 * purge never reads them.
 */
#include "engine/ui/gl/UiGlTextures.h"

#include <spdlog/spdlog.h>

#include "engine/render/gl/GlWhiteTexture.h"

namespace engine::gl {
namespace {

std::size_t BytesPerPixel(UiTextureFormat format) {
    return format == UiTextureFormat::Alpha8 ? 1 : 4;
}

bool PixelsMatchSize(const UiTexture& texture) {
    if (texture.width <= 0 || texture.height <= 0)
        return false;
    // The product is formed in size_t so that large sizes do not overflow int. A 4 by 2 texture
    // needs 32 bytes as Rgba8 and 8 as Alpha8; extra bytes are accepted.
    const std::size_t wanted = static_cast<std::size_t>(texture.width) *
                               static_cast<std::size_t>(texture.height) *
                               BytesPerPixel(texture.format);
    return texture.pixels.size() >= wanted;
}

}  // namespace

UiGlTextures::UiGlTextures() : white_(CreateWhiteTexture()) {}

UiGlTextures::~UiGlTextures() {
    for (auto& [texture, gpu] : textures_)
        glDeleteTextures(1, &gpu.name);
    glDeleteTextures(1, &white_);
}

GLuint UiGlTextures::Sampled(const UiTexture* texture, std::uint64_t frame) {
    if (!texture)
        return white_;
    // A first lookup creates an entry with name 0, which fails the match below. The serial catches
    // a new texture living at a freed one's address.
    GpuTexture& gpu = textures_[texture];
    gpu.lastUsed = frame;
    if (gpu.name && gpu.serial == texture->serial && gpu.version == texture->version)
        return gpu.name;
    if (!PixelsMatchSize(*texture)) {
        // Reading past the pixels would crash the driver: show the shape untextured instead.
        if (gpu.serial != texture->serial || gpu.version != texture->version)
            spdlog::warn("interface texture {}x{} has {} bytes of pixels, too few: drawn blank",
                         texture->width, texture->height, texture->pixels.size());
        // Remembering the rejected version limits the warning to once per version. The name stays
        // 0, so the pixels are checked again on the next lookup.
        gpu.serial = texture->serial;
        gpu.version = texture->version;
        if (gpu.name) {
            glDeleteTextures(1, &gpu.name);
            gpu.name = 0;
        }
        return white_;
    }
    Upload(gpu, *texture);
    return gpu.name;
}

void UiGlTextures::Upload(GpuTexture& gpu, const UiTexture& texture) {
    const bool alpha = texture.format == UiTextureFormat::Alpha8;
    const GLenum format = alpha ? GL_RED : GL_RGBA;
    const bool sameShape = gpu.name && gpu.width == texture.width && gpu.height == texture.height &&
                           gpu.format == texture.format;
    if (!gpu.name)
        glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    // Rows are packed without padding. With the default alignment of 4, an Alpha8 row 5 pixels
    // wide would be read as 8 bytes and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (sameShape) {
        // A growing font atlas keeps its size: refill it in place.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, format,
                        GL_UNSIGNED_BYTE, texture.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0,
                     format, GL_UNSIGNED_BYTE, texture.pixels.data());
        // There are no mipmaps, and the default minifying filter expects them, so the texture
        // would be incomplete without this. The settings stay with the texture object, so a refill
        // need not repeat them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    gpu.serial = texture.serial;
    gpu.version = texture.version;
    gpu.width = texture.width;
    gpu.height = texture.height;
    gpu.format = texture.format;
    ++uploads_;
}

void UiGlTextures::PurgeUnusedSince(std::uint64_t frame) {
    std::erase_if(textures_, [frame](auto& entry) {
        // An entry sampled in exactly the given frame is kept. Blank entries have name 0, which
        // glDeleteTextures ignores.
        if (entry.second.lastUsed >= frame)
            return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

}  // namespace engine::gl
