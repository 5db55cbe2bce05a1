#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Text in scripts beyond Latin, Greek and Cyrillic, which the game's own fonts do not carry:
// shaped by HarfBuzz on a FreeType face of a fallback font, its glyphs rendered by FreeType.
class FallbackShaper {
public:
    struct ShapedGlyph {
        std::uint32_t glyph = 0;    ///< the fallback font's glyph index
        float advance = 0.0f;       ///< [px]
        glm::vec2 offset{0.0f};     ///< from the pen, +y up [px]
        std::uint32_t cluster = 0;  ///< index in the run of the first character it shows
    };
    struct Bitmap {
        int width = 0;                       ///< [px]
        int height = 0;                      ///< [px]
        glm::ivec2 origin{0};                ///< top-left from the pen, +y down [px]
        std::vector<std::uint8_t> coverage;  ///< rows from the top
    };

    // The first fallback font found (the content's fonts/fallback.ttf, then the system's Droid
    // Sans Fallback); null, logged once, when there is none.
    static FallbackShaper* Instance();
    static std::unique_ptr<FallbackShaper> Load(const std::filesystem::path& file);
    static void SetFontsDirectory(std::filesystem::path directory);

    ~FallbackShaper();
    FallbackShaper(const FallbackShaper&) = delete;
    FallbackShaper& operator=(const FallbackShaper&) = delete;

    bool Covers(char32_t codepoint) const;
    std::vector<ShapedGlyph> Shape(std::u32string_view run, int pixelSize);
    Bitmap Render(std::uint32_t glyph, int pixelSize);

private:
    FallbackShaper() = default;
    void UseSize(int pixelSize);
    struct Faces;
    std::unique_ptr<Faces> faces_;
    int size_ = 0;
};

// True for the scripts the game's own fonts carry: Latin, Greek, Cyrillic, with their
// punctuation and symbols.
bool InOwnScripts(char32_t codepoint);

}  // namespace engine
