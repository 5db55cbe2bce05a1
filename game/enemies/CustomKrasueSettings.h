#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/enemies/UVConfig.h"

namespace engine {
class Texture2D;
}

namespace game {

// The picture the player chose for the Custom monster and where it lies on the face. Kept in
// memory for as long as the game runs; nothing of it is written to storage.
class CustomKrasueSettings {
public:
    static constexpr int kLargestSide = 512;     ///< pictures are scaled to fit this [px]
    static constexpr int kLargestSource = 8192;  ///< larger pictures are refused [px]
    static constexpr std::size_t kLargestFile = 48u << 20;  ///< [bytes]

    static inline std::string Path;  ///< the chosen picture; empty until one is chosen
    static inline UVConfig TextureUVConfig;

    struct Picture {
        std::shared_ptr<engine::Texture2D> texture;  ///< null when refused
        std::string error;                           ///< why, with the file's name
    };
    // A PNG or JPEG from outside the game: its size is read from the header and refused before
    // anything is decoded when too large; a damaged file is refused too; what is kept is
    // scaled down to kLargestSide.
    static Picture LoadPicture(const std::filesystem::path& path);
    // Forgets the picture and its placing, as at launch.
    static void Reset();
};

}  // namespace game
