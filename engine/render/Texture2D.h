#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

// Limits for images that come from outside the game (a player's face picture): checked from the
// header before anything is decoded, so a hostile file cannot make us allocate gigabytes.
struct ImageLimits {
    int maxWidth = 4096;                   ///< [px]
    int maxHeight = 4096;                  ///< [px]
    std::size_t maxFileBytes = 32u << 20;  ///< [bytes]
};

// An RGBA8 image, rows stored bottom row first (texture coordinate v = 0 at the bottom).
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, glm::vec4 fill = glm::vec4(1.0f));

    struct LoadResult {
        std::shared_ptr<Texture2D> texture;  ///< null when refused
        std::string error;                   ///< what was wrong, with the file name
    };
    // PNG, JPEG, BMP, TGA... through stb_image.
    static LoadResult LoadFromFile(const std::filesystem::path& path, ImageLimits limits = {});
    static LoadResult LoadFromMemory(std::span<const std::uint8_t> bytes,
                                     const std::string& sourceName, ImageLimits limits = {});

    // A copy whose largest side is at most `largestSide`, the aspect kept (each pixel the mean
    // of the ones it covers); the image itself when it already fits.
    static std::shared_ptr<Texture2D> ScaledToFit(std::shared_ptr<Texture2D> image,
                                                  int largestSide);

    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::vec4 color);
    // Call after SetPixel so the GPU copy follows.
    void Apply() { Touch(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }  ///< RGBA8, bottom first

    // One shared white pixel: what an untextured material samples.
    static const std::shared_ptr<Texture2D>& White();

private:
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
