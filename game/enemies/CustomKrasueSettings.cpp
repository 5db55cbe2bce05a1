/*
 * Loads the chosen picture within fixed size limits for both the menu's preview and the monster's
 * mask.
 */
#include "game/enemies/CustomKrasueSettings.h"

#include "engine/render/Texture2D.h"

namespace game {

CustomKrasueSettings::Picture CustomKrasueSettings::LoadPicture(const std::filesystem::path& path) {
    engine::ImageLimits limits;
    limits.maxWidth = kLargestSource;
    limits.maxHeight = kLargestSource;
    limits.maxFileBytes = kLargestFile;
    engine::Texture2D::LoadResult loaded = engine::Texture2D::LoadFromFile(path, limits);
    if (!loaded.texture)
        return {nullptr, loaded.error};
    auto picture = engine::Texture2D::ScaledToFit(loaded.texture, kLargestSide);
    // Repeating lets the placing run past an edge: shift 0.8 with scale 0.5 reaches 1.3, which
    // samples at 0.3.
    picture->SetWrapMode(engine::WrapMode::Repeat);
    return {picture, {}};
}

void CustomKrasueSettings::Reset() {
    Path.clear();
    TextureUVConfig = {};
}

}  // namespace game
