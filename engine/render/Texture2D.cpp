/*
 * Keeps images as rows of four bytes a pixel (red, green, blue, alpha), filled from one colour, an
 * encoded image or a scaled-down copy. LoadFromFile checks the file's size, reads it whole and
 * passes the bytes to LoadFromMemory, which checks the dimensions in the header before decoding.
 * An image that is refused comes back as a null texture with a message naming its source. Loaded
 * pictures are flipped, so row 0 is the bottom one.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb_image.h>

namespace engine {
namespace {

std::uint8_t ToByte(float value) {
    // Clamped first, since converting an out-of-range float to a byte is undefined. Adding 0.5
    // rounds to nearest: 0.5 becomes 127.5, then 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The width and height of a PNG's header chunk; false when the bytes are no PNG.
bool PngSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr std::size_t kSizeAt = 16;  // after the signature, the chunk's length and "IHDR"
    // Both sizes take four bytes each from offset 16, so fewer than 24 bytes cannot hold them.
    if (bytes.size() < kSizeAt + 8 || !std::equal(kSignature, kSignature + 8, bytes.begin()))
        return false;
    auto readBigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = (value << 8) | bytes[at + i];
        return value;
    };
    const std::uint32_t w = readBigEndian(kSizeAt);
    const std::uint32_t h = readBigEndian(kSizeAt + 4);
    // A size beyond int is capped rather than cast, so it stays a large positive number for the
    // caller's limit check instead of turning negative.
    width = w > static_cast<std::uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(w);
    height = h > static_cast<std::uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(h);
    return true;
}

}  // namespace

// The width is widened before multiplying: 30000 x 30000 x 4 bytes is 3.6 billion, more than an
// int holds.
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
    // This overload reports a missing or unreadable file through `error` instead of throwing.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {nullptr, path.string() + ": cannot read the image (" + error.message() + ")"};
    // Checked before reading, so an oversized file is never pulled into memory.
    if (size > limits.maxFileBytes)
        return {nullptr, path.string() + ": the image file is " + std::to_string(size) +
                             " bytes, more than the " + std::to_string(limits.maxFileBytes) +
                             " allowed"};
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // A file that failed to open has its fail bit set without end-of-file.
    if (!in && !in.eof())
        return {nullptr, path.string() + ": cannot read the image"};
    return LoadFromMemory(bytes, path.string(), limits);
}

Texture2D::LoadResult Texture2D::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                const std::string& sourceName, ImageLimits limits) {
    // Repeated here because bytes can also arrive without passing through LoadFromFile.
    if (bytes.size() > limits.maxFileBytes)
        return {nullptr, sourceName + ": the image is larger than " +
                             std::to_string(limits.maxFileBytes) + " bytes"};
    // The decoder takes the length as an int, so anything longer could not be passed on.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return {nullptr, sourceName + ": the image is too large"};
    const auto length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header alone tells the size: refuse before the decoder allocates anything. A PNG's
    // size is read here first, as the decoder's own check for huge ones reads as "unknown".
    if (PngSize(bytes, width, height) &&
        (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight))
        return {nullptr, sourceName + ": the image is " + std::to_string(width) + "x" +
                             std::to_string(height) + " pixels, more than the " +
                             std::to_string(limits.maxWidth) + "x" +
                             std::to_string(limits.maxHeight) + " allowed"};
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        return {nullptr, sourceName + ": not an image we can read (" +
                             std::string(stbi_failure_reason()) + ")"};
    // The same limits for formats that PngSize does not recognise, whose size is known only now.
    if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight)
        return {nullptr, sourceName + ": the image is " + std::to_string(width) + "x" +
                             std::to_string(height) + " pixels, more than the " +
                             std::to_string(limits.maxWidth) + "x" +
                             std::to_string(limits.maxHeight) + " allowed"};

    // Makes the decoder put the bottom row first. The setting belongs to this thread and stays on
    // for its later stb_image loads.
    stbi_set_flip_vertically_on_load_thread(1);
    // The last argument asks for four channels whatever the file holds; `channels` receives the
    // file's own count, so the copy below uses 4 instead.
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

// Shrinks by averaging, never enlarges. An image that already fits, or a largestSide of 0 or less,
// gives back the same object, not a copy. A scaled copy has its own id and the default filter and
// wrap modes.
std::shared_ptr<Texture2D> Texture2D::ScaledToFit(std::shared_ptr<Texture2D> image,
                                                  int largestSide) {
    if (!image)
        return image;
    const Texture2D& source = *image;
    const int largest = std::max(source.width(), source.height());
    if (largestSide <= 0 || largest <= largestSide)
        return image;
    // One ratio for both sides keeps the proportions: 400x200 with a largest side of 100 becomes
    // 100x50. The minimum of 1 saves thin images: 1000x2 would otherwise round to 100x0.
    const double ratio = static_cast<double>(largestSide) / largest;
    const int w = std::max(1, static_cast<int>(source.width() * ratio + 0.5));
    const int h = std::max(1, static_cast<int>(source.height() * ratio + 0.5));
    auto scaled = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y) {
        // Each target row averages a span of source rows, and neighbouring spans meet without gap
        // or overlap: 5 rows into 2 gives rows 0-1 and 2-4. Columns work the same way.
        const int y0 = y * source.height() / h;
        const int y1 = std::max(y0 + 1, (y + 1) * source.height() / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * source.width() / w;
            const int x1 = std::max(x0 + 1, (x + 1) * source.width() / w);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const std::size_t at = (static_cast<std::size_t>(sy) * source.width() + sx) * 4;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += source.pixels_[at + c];
                }
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            const std::size_t to = (static_cast<std::size_t>(y) * w + x) * 4;
            // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives 2, where
            // plain division gives 1.
            for (int c = 0; c < 4; ++c)
                scaled->pixels_[to + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return scaled;
}

// Coordinates outside the image read the nearest edge pixel, whereas SetPixel ignores them.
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

// Made on the first call and shared by every caller, so a SetPixel on it would show wherever it is
// used.
const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const auto white = std::make_shared<Texture2D>(1, 1);
    return white;
}

}  // namespace engine
