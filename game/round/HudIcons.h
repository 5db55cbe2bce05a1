#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/ui/UiTexture.h"

namespace engine {
class Texture2D;
}

namespace game {

// The pictures of the HUD (bag, sweets, eye, meat, pause, map, journal) and the exit sign, drawn
// by tools/icons/generate.py into content/hud/<name>.png. Each is read once; a missing or broken
// file is logged and its image keeps its plain colour.
class HudIcons {
public:
    static void SetDirectory(const std::filesystem::path& directory);
    // For an interface image: the whole picture, or no texture when it could not be read.
    static engine::UiSprite Sprite(std::string_view name);
    // For a material in the world; null when it could not be read.
    static std::shared_ptr<engine::Texture2D> Texture(std::string_view name);
};

}  // namespace game
