#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::gl {

// The frame just drawn into the bound framebuffer, RGBA8 with the top row first.
std::vector<std::uint8_t> ReadDrawnFrame(glm::ivec2 size);

struct ScreenshotResult {
    std::filesystem::path file;  ///< empty when nothing was written
    std::string error;
};

// Writes the drawn frame as "<product>-<UTC time>.png" into `folder` (made when missing); a name
// already taken in the same second gets "-2", "-3"... so no picture is written over.
ScreenshotResult SaveScreenshot(const std::filesystem::path& folder, glm::ivec2 size,
                                const std::vector<std::uint8_t>& topRowFirstRgba);

}  // namespace engine::gl
