#include "engine/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb_image.h>

namespace engine {
namespace {

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture2D::Texture2D(int width, int height, glm::vec4 fill)
    : Texture(width, height), pixels_(static_cast<std::size_t>(width) * height * 4) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = ToByte(fill.r);
        pixels_[i + 1] = ToByte(fill.g);
        pixels_[i + 2] = ToByte(fill.b);
        pixels_[i + 3] = ToByte(fill.a);
    }
}

Texture2D::LoadResult Texture2D::LoadFromFile(const std::filesystem::path& path,
                                              ImageLimits limits) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {nullptr, path.string() + ": cannot read the image (" + error.message() + ")"};
    if (size > limits.maxFileBytes)
        return {nullptr, path.string() + ": the image file is " + std::to_string(size) +
                             " bytes, more than the " + std::to_string(limits.maxFileBytes) +
                             " allowed"};
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        return {nullptr, path.string() + ": cannot read the image"};
    return LoadFromMemory(bytes, path.string(), limits);
}

Texture2D::LoadResult Texture2D::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                const std::string& sourceName, ImageLimits limits) {
    if (bytes.size() > limits.maxFileBytes)
        return {nullptr, sourceName + ": the image is larger than " +
                             std::to_string(limits.maxFileBytes) + " bytes"};
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return {nullptr, sourceName + ": the image is too large"};
    const auto length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header alone tells the size: refuse before the decoder allocates anything.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        return {nullptr, sourceName + ": not an image we can read (" +
                             std::string(stbi_failure_reason()) + ")"};
    if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight)
        return {nullptr, sourceName + ": the image is " + std::to_string(width) + "x" +
                             std::to_string(height) + " pixels, more than the " +
                             std::to_string(limits.maxWidth) + "x" +
                             std::to_string(limits.maxHeight) + " allowed"};

    stbi_set_flip_vertically_on_load_thread(1);
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!decoded)
        return {nullptr,
                sourceName + ": the image is damaged (" + std::string(stbi_failure_reason()) + ")"};
    auto texture = std::make_shared<Texture2D>(width, height);
    std::copy(decoded, decoded + static_cast<std::size_t>(width) * height * 4,
              texture->pixels_.begin());
    stbi_image_free(decoded);
    return {texture, {}};
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    const std::size_t at = (static_cast<std::size_t>(y) * width() + x) * 4;
    return glm::vec4(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]) / 255.0f;
}

void Texture2D::SetPixel(int x, int y, glm::vec4 color) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    const std::size_t at = (static_cast<std::size_t>(y) * width() + x) * 4;
    pixels_[at] = ToByte(color.r);
    pixels_[at + 1] = ToByte(color.g);
    pixels_[at + 2] = ToByte(color.b);
    pixels_[at + 3] = ToByte(color.a);
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const auto white = std::make_shared<Texture2D>(1, 1);
    return white;
}

}  // namespace engine
