// Draws the walls, floors and ceilings of the three levels from tileable noise and writes them
// as PNG files into content/textures:
//   generate_textures content/textures
// A floor or ceiling picture is one metre square and repeats across the room; a wall picture is
// one metre wide and three high, from the floor up, so its wainscot, tiles or painted band stand
// at the right height whatever the wall's length. Every picture wraps at its edges.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int kPixelsPerMetre = 256;  ///< [px/m]
constexpr int kWallMetres = 3;        ///< height a wall picture covers [m]

// x, y in metres from the picture's bottom left; the colour there.
using Paint = std::function<glm::vec3(float x, float y)>;

// Noise that wraps every `period` metres in x and y, about -1..1.
float Noise(float x, float y, float cellsPerMetre, int periodX, int periodY, int seed) {
    const int wrapX = std::max(1, static_cast<int>(cellsPerMetre * periodX));
    const int wrapY = std::max(1, static_cast<int>(cellsPerMetre * periodY));
    return stb_perlin_noise3_wrap_nonpow2(x * cellsPerMetre, y * cellsPerMetre,
                                          static_cast<float>(seed) * 7.31f, wrapX, wrapY, 0,
                                          static_cast<unsigned char>(seed));
}

// A few octaves of it, about -1..1.
float Fbm(float x, float y, float cellsPerMetre, int periodX, int periodY, int seed) {
    float sum = 0.0f;
    float weight = 0.5f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += weight * Noise(x, y, cellsPerMetre, periodX, periodY, seed + octave);
        cellsPerMetre *= 2.0f;
        weight *= 0.5f;
    }
    return sum;
}

// Dark blotches of damp and age, 0 (clean) to 1.
float Stains(float x, float y, int periodX, int periodY, int seed) {
    const float blotch = Fbm(x, y, 1.5f, periodX, periodY, seed);
    return std::clamp((blotch - 0.12f) * 4.0f, 0.0f, 1.0f);
}

// Distance to the nearest line of a grid with `step` spacing [m].
float ToGridLine(float value, float step) {
    const float at = std::fmod(value, step);
    return std::min(at, step - at);
}

bool Write(const std::filesystem::path& file, int widthMetres, int heightMetres,
           const Paint& paint) {
    const int width = widthMetres * kPixelsPerMetre;
    const int height = heightMetres * kPixelsPerMetre;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        // PNG rows run from the top; y counts from the bottom.
        const float y = (height - 1 - row + 0.5f) / kPixelsPerMetre;
        for (int column = 0; column < width; ++column) {
            const float x = (column + 0.5f) / kPixelsPerMetre;
            const glm::vec3 colour = glm::clamp(paint(x, y), 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c)
                pixels[(static_cast<std::size_t>(row) * width + column) * 3 + c] =
                    static_cast<unsigned char>(std::lround(colour[c] * 255.0f));
        }
    }
    if (!stbi_write_png(file.c_str(), width, height, 3, pixels.data(), width * 3)) {
        std::fprintf(stderr, "%s: could not be written\n", file.c_str());
        return false;
    }
    std::printf("%s\n", file.c_str());
    return true;
}

glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// The Mansion: dark panelled wainscot to a rail at 0.9 m, faded damask wallpaper above.
glm::vec3 MansionWall(float x, float y) {
    const glm::vec3 wood{0.26f, 0.15f, 0.08f};
    if (y < 0.9f) {
        const float grain = Fbm(x * 8.0f, y * 0.6f, 2.0f, 8, 1, 11) * 0.5f + 0.5f;
        glm::vec3 colour = wood * (0.75f + 0.5f * grain);
        const float panelX = ToGridLine(x + 0.25f, 0.5f);
        const float panelY = std::min(std::abs(y - 0.12f), std::abs(y - 0.78f));
        const bool frame = panelX < 0.04f || y < 0.12f || y > 0.78f;
        if (frame)
            colour *= 0.8f;
        if (std::abs(panelX - 0.04f) < 0.008f || (panelY < 0.008f && panelX > 0.04f))
            colour *= 0.55f;  // the shadowed edge of the inset
        return colour;
    }
    if (y < 0.98f) {
        const float rail = std::sin((y - 0.9f) / 0.08f * 3.14159f);
        return wood * (0.9f + 0.5f * rail);
    }
    const glm::vec3 paper{0.36f, 0.12f, 0.11f};
    const glm::vec3 print{0.52f, 0.3f, 0.2f};
    // a damask of diamonds and dots, two to a metre
    const float u = std::fmod(x, 0.5f) / 0.5f - 0.5f;
    const float v = std::fmod(y, 0.5f) / 0.5f - 0.5f;
    const float diamond = std::abs(std::abs(u) + std::abs(v) * 0.7f - 0.32f);
    const float dot = glm::length(glm::vec2(u, v * 0.8f));
    float pattern = diamond < 0.025f ? 1.0f : 0.0f;
    if (dot < 0.08f)
        pattern = 1.0f;
    if (std::abs(u) < 0.012f)
        pattern = std::max(pattern, 0.4f);
    glm::vec3 colour = Mix(paper, print, pattern * 0.8f);
    colour *= 0.85f + 0.3f * (Fbm(x, y, 6.0f, 1, kWallMetres, 21) * 0.5f + 0.5f);
    const float damp = Stains(x, y * 0.5f, 1, kWallMetres, 31);
    colour = Mix(colour, colour * glm::vec3(0.55f, 0.5f, 0.4f), damp);
    return colour;
}

// Oak boards 0.18 m wide, their joints staggered along the board.
glm::vec3 MansionFloor(float x, float y) {
    const float boardWidth = 0.2f;
    const int board = static_cast<int>(x / boardWidth);
    const float offset = std::fmod(board * 0.37f, 1.0f);
    const float along = std::fmod(y + offset, 1.0f);
    const float tint = Noise(board * 0.5f, 0.3f, 1.0f, 5, 1, 41) * 0.25f;
    const float grain = Fbm(x * 10.0f, y, 2.0f, 10, 1, 43) * 0.5f + 0.5f;
    glm::vec3 colour = glm::vec3(0.3f, 0.18f, 0.09f) * (0.8f + 0.45f * grain + tint);
    if (ToGridLine(x, boardWidth) < 0.006f || along < 0.006f || along > 0.994f)
        colour *= 0.35f;
    const float wear = Stains(x, y, 1, 1, 47);
    return Mix(colour, colour * 0.6f, wear * 0.6f);
}

// Old plaster, yellowed, with water stains.
glm::vec3 Ceiling(float x, float y, const glm::vec3& paint, int seed) {
    glm::vec3 colour = paint * (0.9f + 0.15f * Fbm(x, y, 8.0f, 1, 1, seed));
    const float damp = Stains(x, y, 1, 1, seed + 5);
    colour = Mix(colour, colour * glm::vec3(0.7f, 0.6f, 0.42f), damp);
    // the dark rim a dried stain leaves
    const float rim = Stains(x, y, 1, 1, seed + 5);
    if (rim > 0.05f && rim < 0.2f)
        colour *= 0.85f;
    return colour;
}

// The Hospital: glazed tiles 0.15 m square to 1.5 m, painted plaster above.
glm::vec3 HospitalWall(float x, float y) {
    if (y < 1.5f) {
        const float tile = 0.15f;
        if (ToGridLine(x, tile) < 0.004f || ToGridLine(y, tile) < 0.004f)
            return glm::vec3(0.42f, 0.45f, 0.42f) * (0.9f + 0.2f * Fbm(x, y, 20.0f, 1, 3, 51));
        const int index = static_cast<int>(x / tile) * 7 + static_cast<int>(y / tile) * 13;
        glm::vec3 colour{0.62f, 0.72f, 0.66f};
        colour *= 0.92f + 0.08f * Noise(index * 0.37f, 0.5f, 1.0f, 50, 1, 53);
        const float dirt = Stains(x, y * 2.0f, 1, kWallMetres * 2, 55);
        return Mix(colour, colour * glm::vec3(0.7f, 0.68f, 0.55f), dirt * 0.7f);
    }
    glm::vec3 colour{0.55f, 0.62f, 0.55f};
    colour *= 0.92f + 0.1f * Fbm(x, y, 10.0f, 1, kWallMetres, 57);
    const float damp = Stains(x, y * 0.5f, 1, kWallMetres, 59);
    // paint peels where it is damp
    colour = Mix(colour, glm::vec3(0.4f, 0.38f, 0.3f), damp * 0.8f);
    return colour;
}

// Terrazzo: grey chips in a pale green ground, in 0.5 m slabs.
glm::vec3 HospitalFloor(float x, float y) {
    glm::vec3 colour{0.45f, 0.5f, 0.47f};
    const float chips = Noise(x, y, 60.0f, 1, 1, 61);
    if (chips > 0.35f)
        colour *= 0.7f;
    else if (chips < -0.4f)
        colour *= 1.25f;
    colour *= 0.9f + 0.15f * Fbm(x, y, 4.0f, 1, 1, 63);
    if (ToGridLine(x, 0.5f) < 0.004f || ToGridLine(y, 0.5f) < 0.004f)
        colour *= 0.6f;
    return Mix(colour, colour * 0.65f, Stains(x, y, 1, 1, 65) * 0.7f);
}

// Acoustic ceiling tiles, 0.5 m, pocked, some stained brown.
glm::vec3 TileCeiling(float x, float y, int seed) {
    if (ToGridLine(x, 0.5f) < 0.01f || ToGridLine(y, 0.5f) < 0.01f)
        return glm::vec3(0.5f, 0.5f, 0.48f);
    glm::vec3 colour{0.78f, 0.78f, 0.74f};
    if (Noise(x, y, 80.0f, 1, 1, seed) > 0.45f)
        colour *= 0.75f;
    const int tile = static_cast<int>(x / 0.5f) + 2 * static_cast<int>(y / 0.5f);
    const float damp = tile == 1 ? Stains(x, y, 1, 1, seed + 1) : 0.0f;
    return Mix(colour, colour * glm::vec3(0.6f, 0.5f, 0.32f), damp);
}

// The School: painted concrete block, 0.4 by 0.2 m, a coloured band at 1.1 m.
glm::vec3 SchoolWall(float x, float y) {
    const float row = std::floor(y / 0.2f);
    const float shifted = x + (static_cast<int>(row) % 2 == 0 ? 0.0f : 0.2f);
    glm::vec3 paint = y < 1.1f ? glm::vec3(0.5f, 0.55f, 0.62f) : glm::vec3(0.76f, 0.72f, 0.6f);
    if (y >= 1.1f && y < 1.22f)
        paint = glm::vec3(0.55f, 0.2f, 0.15f);
    glm::vec3 colour = paint * (0.9f + 0.12f * Fbm(x, y, 30.0f, 1, kWallMetres, 71));
    if (ToGridLine(shifted, 0.4f) < 0.006f || ToGridLine(y, 0.2f) < 0.006f)
        colour *= 0.78f;
    const float scuff = y < 1.0f ? Stains(x * 2.0f, y * 2.0f, 2, kWallMetres * 2, 73) : 0.0f;
    return Mix(colour, colour * 0.7f, scuff * 0.6f);
}

// Linoleum in 0.25 m squares of two tones, scuffed.
glm::vec3 SchoolFloor(float x, float y) {
    const bool dark = (static_cast<int>(x / 0.25f) + static_cast<int>(y / 0.25f)) % 2 == 0;
    glm::vec3 colour = dark ? glm::vec3(0.3f, 0.26f, 0.22f) : glm::vec3(0.55f, 0.5f, 0.4f);
    colour *= 0.92f + 0.12f * Fbm(x, y, 12.0f, 1, 1, 81);
    if (ToGridLine(x, 0.25f) < 0.003f || ToGridLine(y, 0.25f) < 0.003f)
        colour *= 0.75f;
    return Mix(colour, colour * 0.6f, Stains(x, y, 1, 1, 83) * 0.6f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_textures OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    bool ok = true;
    ok &= Write(out / "mansion-wall.png", 1, kWallMetres, MansionWall);
    ok &= Write(out / "mansion-floor.png", 1, 1, MansionFloor);
    ok &= Write(out / "mansion-ceiling.png", 1, 1, [](float x, float y) {
        return Ceiling(x, y, {0.62f, 0.58f, 0.5f}, 91);
    });
    ok &= Write(out / "hospital-wall.png", 1, kWallMetres, HospitalWall);
    ok &= Write(out / "hospital-floor.png", 1, 1, HospitalFloor);
    ok &= Write(out / "hospital-ceiling.png", 1, 1,
                [](float x, float y) { return TileCeiling(x, y, 93); });
    ok &= Write(out / "school-wall.png", 1, kWallMetres, SchoolWall);
    ok &= Write(out / "school-floor.png", 1, 1, SchoolFloor);
    ok &= Write(out / "school-ceiling.png", 1, 1,
                [](float x, float y) { return TileCeiling(x, y, 95); });
    return ok ? 0 : 1;
}
