/*
 * Encodes small PNG images in memory and loads them as textures, checking row order, size limits
 * and error messages. A failed load returns no texture and an error naming the file.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/render/Texture2D.h"

namespace {

using engine::Texture2D;

std::vector<std::uint8_t> Png(int width, int height) {
    // Four bytes per pixel, all zero at first, so everything below the top row is transparent
    // black. Widening before the multiplication keeps the size from overflowing an int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    for (int x = 0; x < width; ++x)  // top row red
        pixels[x * 4] = 255, pixels[x * 4 + 3] = 255;
    std::vector<std::uint8_t> file;
    // The writer takes a plain function pointer, so the lambda captures nothing and receives the
    // output vector through the context argument.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            auto* bytes = static_cast<std::uint8_t*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &file, width, height, 4, pixels.data(), width * 4);
    return file;
}

TEST(Texture2DTest, LoadsAnImageWithTheTopRowAtTheTop) {
    auto result = Texture2D::LoadFromMemory(Png(4, 3), "face.png");
    ASSERT_TRUE(result.texture) << result.error;
    EXPECT_EQ(result.texture->width(), 4);
    EXPECT_EQ(result.texture->height(), 3);
    // PNG stores the top row first, while y counts up from the bottom here: with a height of 3 the
    // red row is y = 2.
    EXPECT_EQ(result.texture->GetPixel(0, 2), glm::vec4(1, 0, 0, 1));  // v = 1 is the top
    EXPECT_EQ(result.texture->GetPixel(0, 0).r, 0.0f);
}

TEST(Texture2DTest, RefusesImagesItShouldNotDecode) {
    // A valid PNG header that claims 5000 x 5000 pixels: refused from the header alone.
    std::vector<std::uint8_t> huge = Png(1, 1);
    // 5000 is 0x1388, and PNG stores numbers with the high byte first. The width sits at byte 16,
    // after the 8-byte signature and the chunk's 4-byte length and 4-byte type; the height follows
    // at 20.
    const std::uint8_t side[4] = {0x00, 0x00, 0x13, 0x88};
    std::memcpy(&huge[16], side, 4);  // IHDR width
    std::memcpy(&huge[20], side, 4);  // IHDR height
    std::vector<std::uint8_t> truncated = Png(16, 16);
    // Half the file keeps its header, so the size limits pass and the failure comes from the
    // missing pixel data.
    truncated.resize(truncated.size() / 2);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        engine::ImageLimits limits;
        const char* expected;
    };
    // Limits are width, height and file bytes; empty braces keep the defaults. The 16-byte limit
    // is below the size of even a tiny PNG.
    const Case cases[] = {
        {"too many pixels", huge, {}, "5000x5000 pixels"},
        {"over a tight limit", Png(64, 64), {32, 32, 1u << 20}, "64x64 pixels"},
        {"file too large", Png(8, 8), {4096, 4096, 16}, "larger than 16 bytes"},
        {"not an image", {'h', 'e', 'l', 'l', 'o'}, {}, "not an image"},
        {"cut short", truncated, {}, "face.png"},
    };
    for (const Case& c : cases) {
        auto result = Texture2D::LoadFromMemory(c.bytes, "face.png", c.limits);
        EXPECT_FALSE(result.texture) << c.name;
        EXPECT_NE(result.error.find(c.expected), std::string::npos)
            << c.name << ": " << result.error;
        EXPECT_NE(result.error.find("face.png"), std::string::npos) << c.name;
    }
}

TEST(Texture2DTest, MissingFileNamesThePath) {
    auto result = Texture2D::LoadFromFile("/nonexistent/face.png");
    EXPECT_FALSE(result.texture);
    EXPECT_NE(result.error.find("/nonexistent/face.png"), std::string::npos);
}

}  // namespace
