#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/ui/FontAtlas.h"

namespace engine {

struct FontMetrics {
    float ascent = 0.0f;      ///< above the baseline [px]
    float descent = 0.0f;     ///< below the baseline, negative [px]
    float lineHeight = 0.0f;  ///< baseline to baseline [px]
};

// A glyph as rendered at one pixel size.
struct Glyph {
    glm::vec2 offset{0.0f};  ///< top-left of the bitmap from the pen, +y down [px]
    glm::vec2 size{0.0f};    ///< [px]
    glm::vec2 uvMin{0.0f};   ///< atlas pixels; divide by the atlas size when drawing [px]
    glm::vec2 uvMax{0.0f};   ///< [px]
    float advance = 0.0f;    ///< [px]
    bool inAtlas = false;    ///< false for blanks, or for a glyph larger than the whole atlas
};

// A TrueType font (stb_truetype) with its glyphs rendered on demand into one atlas. Every window
// size asks for glyphs at new pixel sizes; when the atlas is full it is cleared and the glyphs
// still in use are rendered again, so text survives any number of resizes.
class Font {
public:
    // Null, and the reason, when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path,
                                      std::string* error = nullptr, int atlasSize = 1024);
    // The font of that file name ("DejaVuSans") from the game's fonts folder or the system's
    // DejaVu folder, loaded once.
    static std::shared_ptr<Font> Named(const std::string& name);
    static void SetFontsDirectory(std::filesystem::path directory);

    ~Font();
    const std::string& name() const { return name_; }
    FontMetrics Metrics(int pixelSize) const;
    const Glyph& GlyphOf(char32_t codepoint, int pixelSize);
    // A glyph of the fallback font (FallbackShaper) drawn into this font's atlas, so a text
    // mixing scripts is still one draw.
    const Glyph& FallbackGlyphOf(std::uint32_t fallbackGlyph, int pixelSize);
    bool HasGlyph(char32_t codepoint) const;
    // Beyond Latin, Greek and Cyrillic and missing here: the text goes through the fallback.
    bool NeedsFallback(char32_t codepoint) const;
    const std::shared_ptr<UiTexture>& atlasTexture() const { return atlas_.texture(); }
    // How many times any font's atlas was cleared: a glyph laid out before a clear points at
    // pixels that now hold another glyph, so whoever laid it lays it again.
    static std::uint64_t atlasClears();

private:
    explicit Font(int atlasSize);
    bool PlaceInAtlas(Glyph& glyph, char32_t codepoint, float scale);
    bool ReserveInAtlas(int width, int height, glm::ivec2& at);
    struct Info;
    std::string name_;
    std::string bytes_;
    std::unique_ptr<Info> info_;
    FontAtlas atlas_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    std::map<std::pair<std::uint32_t, int>, Glyph> fallbackGlyphs_;
};

}  // namespace engine
