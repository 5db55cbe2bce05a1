#pragma once

#include <filesystem>

#include "engine/platform/Window.h"

namespace app {

// The window's size and full-screen state as the player left them, kept in the state folder
// ("window.json") so the next launch opens the same way.
class WindowPlacement {
public:
    static constexpr const char* kFileName = "window.json";

    // The settings as stored over `defaults`; a missing or broken file keeps the defaults.
    static engine::WindowSettings Load(const std::filesystem::path& folder,
                                       engine::WindowSettings defaults);
    static void Save(const std::filesystem::path& folder, const engine::Window& window);
    static void Save(const std::filesystem::path& folder, int width, int height, bool fullscreen);
};

}  // namespace app
