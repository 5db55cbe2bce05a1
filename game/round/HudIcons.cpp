/*
 * Loads HUD pictures by name and keeps them for later calls, in one form for world materials and
 * another for the interface. Sprite builds on Texture: it takes the loaded pixels, flips the rows
 * and stores the result in a cache of its own. SetDirectory has to come first, because file paths
 * are built from the directory it stores.
 */
#include "game/round/HudIcons.h"

#include <algorithm>
#include <map>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/render/Texture2D.h"

namespace game {
namespace {

// The last value is 4,194,304, which equals 1024 × 1024 pixels at the 4 bytes per pixel that
// Sprite counts with.
constexpr engine::ImageLimits kIconLimits{1024, 1024, 4u << 20};

struct Cache {
    std::filesystem::path directory;
    std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> textures;
    std::map<std::string, std::shared_ptr<engine::UiTexture>, std::less<>> sprites;
};

Cache& TheCache() {
    // Built on the first call and kept until the program ends, so all three methods work on the
    // same maps.
    static Cache cache;
    return cache;
}

}  // namespace

void HudIcons::SetDirectory(const std::filesystem::path& directory) {
    Cache& cache = TheCache();
    // Setting the same directory again keeps the loaded pictures. A different one empties both
    // maps, since the same name may now mean another file; pictures still held elsewhere live on
    // through their shared pointers.
    if (cache.directory == directory)
        return;
    cache = Cache{};
    cache.directory = directory;
}

std::shared_ptr<engine::Texture2D> HudIcons::Texture(std::string_view name) {
    Cache& cache = TheCache();
    if (auto found = cache.textures.find(name); found != cache.textures.end())
        return found->second;
    const std::filesystem::path path = cache.directory / (std::string(name) + ".png");
    engine::Texture2D::LoadResult loaded = engine::Texture2D::LoadFromFile(path, kIconLimits);
    if (!loaded.texture)
        spdlog::error("hud icon: {}", loaded.error);
    // A failed load is stored too, as null, so a missing file is tried and logged once rather than
    // at every request.
    cache.textures.emplace(std::string(name), loaded.texture);
    return loaded.texture;
}

engine::UiSprite HudIcons::Sprite(std::string_view name) {
    Cache& cache = TheCache();
    auto found = cache.sprites.find(name);
    if (found == cache.sprites.end()) {
        std::shared_ptr<engine::UiTexture> sprite;
        if (std::shared_ptr<engine::Texture2D> texture = Texture(name)) {
            // The interface reads rows from the top; textures keep the bottom row first.
            sprite = std::make_shared<engine::UiTexture>();
            sprite->width = texture->width();
            sprite->height = texture->height();
            const std::size_t stride = static_cast<std::size_t>(sprite->width) * 4;
            const std::vector<std::uint8_t>& pixels = texture->pixels();
            sprite->pixels.resize(pixels.size());
            // Row y goes to row height - 1 - y: in a picture 4 rows high, row 0 lands in row 3 and
            // row 1 in row 2.
            for (int y = 0; y < sprite->height; ++y)
                std::copy_n(pixels.data() + static_cast<std::size_t>(y) * stride, stride,
                            sprite->pixels.data() +
                                static_cast<std::size_t>(sprite->height - 1 - y) * stride);
        }
        found = cache.sprites.emplace(std::string(name), std::move(sprite)).first;
    }
    engine::UiSprite sprite;
    sprite.texture = found->second;
    return sprite;
}

}  // namespace game
