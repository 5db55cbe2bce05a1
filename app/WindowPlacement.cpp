/*
 * Keeps the window's size and full-screen state in a small JSON file. Loading distrusts what it
 * finds and falls back to the caller's defaults, and saving replaces the file in one step, so a
 * failure on either side costs the remembered placement at most and never stops the program from
 * going on.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace app {
namespace {

constexpr int kSmallestSide = 320;   ///< a stored size below this is not taken [px]
constexpr int kLargestSide = 16384;  ///< nor one above this [px]
constexpr std::size_t kMaxBytes = 4096;

bool Plausible(int side) {
    return side >= kSmallestSide && side <= kLargestSide;
}

}  // namespace

engine::WindowSettings WindowPlacement::Load(const std::filesystem::path& folder,
                                             engine::WindowSettings defaults) {
    const std::filesystem::path file = folder / kFileName;
    std::error_code error;
    // The size is checked before reading; if it cannot be told, file_size returns the largest
    // value, which also ends in the defaults.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > kMaxBytes)
        return defaults;
    std::ifstream in(file);
    // With exceptions off, broken JSON gives a discarded value, which is no object and so is
    // caught by the next test.
    const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
    if (!stored.is_object()) {
        spdlog::warn("{}: not a JSON object; the window opens at its default size", file.string());
        return defaults;
    }
    const auto side = [&stored](const char* key) {
        const auto found = stored.find(key);
        // A missing or non-integer entry becomes 0, below the smallest side, so the plausibility
        // test rejects it too.
        return found != stored.end() && found->is_number_integer() ? found->get<int>() : 0;
    };
    const int width = side("width");
    const int height = side("height");
    // Width and height stand or fall together: 1280 by 200 is refused whole.
    if (!Plausible(width) || !Plausible(height)) {
        spdlog::warn("{}: no usable window size; the window opens at its default size",
                     file.string());
        return defaults;
    }
    defaults.width = width;
    defaults.height = height;
    // Optional, unlike the size: if it is missing or not a boolean, the default stays and the
    // stored size still counts.
    if (const auto fullscreen = stored.find("fullscreen");
        fullscreen != stored.end() && fullscreen->is_boolean())
        defaults.fullscreen = fullscreen->get<bool>();
    return defaults;
}

void WindowPlacement::Save(const std::filesystem::path& folder, const engine::Window& window) {
    const glm::ivec2 size = window.windowSize();
    Save(folder, size.x, size.y, window.isFullscreen());
}

void WindowPlacement::Save(const std::filesystem::path& folder, int width, int height,
                           bool fullscreen) {
    const nlohmann::json stored = {
        {"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    std::error_code error;
    // The error is not looked at here, since a missing folder makes the write below fail, which is
    // reported.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / kFileName;
    // Written under another name in the same folder and then renamed, so a failed write leaves the
    // previous file as it was.
    const std::filesystem::path written = folder / (std::string(kFileName) + ".new");
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(written, std::ios::trunc);
        out << stored.dump(2) << '\n';
        if (!out) {
            spdlog::warn("{}: the window's size cannot be kept", written.string());
            return;
        }
    }
    std::filesystem::rename(written, file, error);
    if (error)
        spdlog::warn("{}: the window's size cannot be kept: {}", file.string(), error.message());
}

}  // namespace app
