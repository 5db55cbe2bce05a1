#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class UiTextureFormat { Alpha8, Rgba8 };

// Tells textures apart even when a freed one's address is reused by a new one.
inline std::uint64_t NextUiTextureSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Pixels a draw command samples. The GL pass uploads a texture again when its version changes
// (a font atlas grows as new glyphs are needed).
struct UiTexture {
    int width = 0;   ///< [px]
    int height = 0;  ///< [px]
    UiTextureFormat format = UiTextureFormat::Rgba8;
    std::vector<std::uint8_t> pixels;  ///< rows from the top
    std::uint64_t version = 1;
    std::uint64_t serial = NextUiTextureSerial();
};

// A region of a texture drawn by an image. Uvs run from the texture's top-left.
struct UiSprite {
    std::shared_ptr<UiTexture> texture;
    glm::vec2 uvMin{0.0f, 0.0f};
    glm::vec2 uvMax{1.0f, 1.0f};
};

}  // namespace engine
