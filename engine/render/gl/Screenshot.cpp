/*
 * Reads a frame back from OpenGL as opaque, top-row-first RGBA and writes such pixels to a PNG
 * file. The two steps are separate: reading needs the context and the framebuffer still bound,
 * while saving works on the byte vector alone. Saving reports failures through the result's error
 * text, with an empty file path.
 */
#include "engine/render/gl/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <ctime>
#include <system_error>

#include "engine/core/Application.h"

namespace engine::gl {

std::vector<std::uint8_t> ReadDrawnFrame(glm::ivec2 size) {
    // The cast makes the whole product size_t, so a large frame does not overflow int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run from the bottom; a picture's from the top.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    // Swaps rows in pairs from the outside in. For a height of 5 it swaps 0 with 4 and 1 with 3,
    // and the middle row stays where it is.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (size.y - 1 - y) * row);
    // The window has no use for alpha: a picture viewer would show it see-through.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return pixels;
}

ScreenshotResult SaveScreenshot(const std::filesystem::path& folder, glm::ivec2 size,
                                const std::vector<std::uint8_t>& topRowFirstRgba) {
    // The byte count must match exactly, as the PNG writer reads size.y rows of size.x * 4 bytes:
    // a 2 by 3 frame needs 24.
    if (size.x <= 0 || size.y <= 0 ||
        topRowFirstRgba.size() != static_cast<std::size_t>(size.x) * size.y * 4)
        return {{}, "no frame to save"};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return {{}, folder.string() + ": " + error.message()};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &utc);
    std::filesystem::path file =
        folder / (Application::productName() + "-" + std::string(stamp) + ".png");
    // If the existence check itself fails, exists returns false and the loop ends, leaving the
    // write below to report any trouble.
    for (int n = 2; std::filesystem::exists(file, error); ++n)
        file = folder / (Application::productName() + "-" + std::string(stamp) + "-" +
                         std::to_string(n) + ".png");
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, topRowFirstRgba.data(), size.x * 4))
        return {{}, file.string() + ": cannot be written"};
    return {file, {}};
}

}  // namespace engine::gl
