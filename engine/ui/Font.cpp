/*
 * Loads TrueType fonts and renders their glyphs on first request into an atlas, remembering each
 * one by character and pixel size. Glyphs from the fallback font have a cache of their own but
 * share the same atlas. Both kinds get their space from ReserveInAtlas(), which on a full atlas
 * clears the texture and both caches and raises a counter common to all fonts, telling holders of
 * laid-out text that their coordinates may be stale.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>
#include <stb_truetype.h>

#include "engine/ui/FallbackShaper.h"

namespace engine {

struct Font::Info {
    stbtt_fontinfo font{};
};

namespace {

std::filesystem::path& FontsDirectory() {
    static std::filesystem::path directory;  // the game sets its content's fonts folder
    return directory;
}

std::uint64_t& AtlasClears() {
    static std::uint64_t clears = 0;
    return clears;
}

}  // namespace

Font::Font(int atlasSize) : atlas_(atlasSize, atlasSize) {}
Font::~Font() = default;

std::uint64_t Font::atlasClears() {
    return AtlasClears();
}

void Font::SetFontsDirectory(std::filesystem::path directory) {
    // The shaper gets its copy first, since the next line moves the path away.
    FallbackShaper::SetFontsDirectory(directory);
    FontsDirectory() = std::move(directory);
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path, std::string* error,
                                 int atlasSize) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = path.string() + ": cannot be opened";
        return nullptr;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::shared_ptr<Font> font(new Font(atlasSize));
    font->name_ = path.stem().string();
    // stb_truetype reads from these bytes for as long as the font is used and does not copy them,
    // so bytes_ must be filled before stbtt_InitFont and stay unchanged afterwards.
    font->bytes_ = buffer.str();
    font->info_ = std::make_unique<Info>();
    const auto* data = reinterpret_cast<const unsigned char*>(font->bytes_.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&font->info_->font, data, offset)) {
        if (error)
            *error = path.string() + ": not a TrueType font";
        return nullptr;
    }
    return font;
}

// Failures are cached as null too, so a missing font is searched for and logged once per name, and
// a file added later is not noticed.
std::shared_ptr<Font> Font::Named(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Font>> loaded;
    if (auto found = loaded.find(name); found != loaded.end())
        return found->second;
    const std::filesystem::path places[] = {FontsDirectory() / (name + ".ttf"),
                                            "/usr/share/fonts/truetype/dejavu/" + name + ".ttf"};
    std::string error;
    for (const auto& place : places) {
        // With no fonts directory set the first place is a bare file name, which is skipped.
        if (!place.has_parent_path() || !std::filesystem::exists(place))
            continue;
        if (auto font = Load(place, &error))
            return loaded[name] = font;
    }
    spdlog::error("ui: font \"{}\" not found {}", name, error);
    return loaded[name] = nullptr;
}

FontMetrics Font::Metrics(int pixelSize) const {
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    // The scale makes ascent minus descent equal pixelSize. With ascent 1900, descent -500 and gap
    // 200 font units at 24 px it is 0.01, giving 19, -5 and a line height of 26 px.
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(pixelSize));
    return {ascent * scale, descent * scale, (ascent - descent + gap) * scale};
}

bool Font::HasGlyph(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint)) != 0;
}

// The returned reference points into glyphs_, so it holds only until a later request clears the
// atlas; copy the glyph to keep it longer.
const Glyph& Font::GlyphOf(char32_t codepoint, int pixelSize) {
    const auto key = std::make_pair(codepoint, pixelSize);
    if (auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    const int cp = static_cast<int>(codepoint);
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(pixelSize));
    Glyph glyph;
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->font, cp, &advance, &bearing);
    glyph.advance = advance * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen with y down: corners (1, -12) and (9, 0) give a size of 8 x
    // 12 and an offset of (1, -12).
    stbtt_GetCodepointBitmapBox(&info_->font, cp, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    glyph.size = {static_cast<float>(width), static_cast<float>(height)};
    // Blanks such as a space skip the atlas but keep their advance. A glyph that does not fit is
    // cached as well, with inAtlas false.
    if (width > 0 && height > 0 && !PlaceInAtlas(glyph, codepoint, scale)) {
        static bool logged = false;
        if (!logged)
            spdlog::warn("ui: a glyph of \"{}\" at {} px is larger than its whole atlas", name_,
                         pixelSize);
        logged = true;
    }
    glyph.offset = {static_cast<float>(x0), static_cast<float>(y0)};
    // Stored only now, because PlaceInAtlas() may have emptied glyphs_ on the way.
    return glyphs_[key] = glyph;
}

bool Font::ReserveInAtlas(int width, int height, glm::ivec2& at) {
    if (atlas_.Reserve(width, height, at))
        return true;
    // A blank atlas that refuses the area will refuse it again, so clearing would gain nothing.
    if (atlas_.empty())
        return false;
    // Sizes of earlier window sizes fill it up: start again with what is drawn from now on.
    atlas_.Clear();
    // Both caches go together, as their uvs point into the pixels just wiped.
    glyphs_.clear();
    fallbackGlyphs_.clear();
    ++AtlasClears();
    return atlas_.Reserve(width, height, at);
}

// A character of the font's own scripts that it lacks stays with this font and shows its missing
// glyph.
bool Font::NeedsFallback(char32_t codepoint) const {
    return !InOwnScripts(codepoint) && !HasGlyph(codepoint);
}

// Takes a glyph index from FallbackShaper::Shape(), not a character. The advance stays 0 here; the
// shaped glyph carries it. Without a fallback font the result is a cached blank.
const Glyph& Font::FallbackGlyphOf(std::uint32_t fallbackGlyph, int pixelSize) {
    const auto key = std::make_pair(fallbackGlyph, pixelSize);
    if (auto found = fallbackGlyphs_.find(key); found != fallbackGlyphs_.end())
        return found->second;
    Glyph glyph;
    FallbackShaper* shaper = FallbackShaper::Instance();
    const FallbackShaper::Bitmap bitmap =
        shaper ? shaper->Render(fallbackGlyph, pixelSize) : FallbackShaper::Bitmap{};
    glyph.offset = glm::vec2(bitmap.origin);
    glyph.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    glm::ivec2 at{0};
    if (bitmap.width > 0 && bitmap.height > 0 && ReserveInAtlas(bitmap.width, bitmap.height, at)) {
        UiTexture& texture = *atlas_.texture();
        for (int y = 0; y < bitmap.height; ++y)
            std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                        texture.pixels.begin() + (at.y + y) * texture.width + at.x);
        glyph.uvMin = glm::vec2(at);
        glyph.uvMax = glm::vec2(at) + glyph.size;
        glyph.inAtlas = true;
    }
    return fallbackGlyphs_[key] = glyph;
}

// Expects glyph.size to be set already from the box at this same scale.
bool Font::PlaceInAtlas(Glyph& glyph, char32_t codepoint, float scale) {
    const int width = static_cast<int>(glyph.size.x);
    const int height = static_cast<int>(glyph.size.y);
    glm::ivec2 at{0};
    if (!ReserveInAtlas(width, height, at))
        return false;
    UiTexture& texture = *atlas_.texture();
    // Passing the texture width as stride lets stb_truetype draw straight into place: at (10, 5)
    // in a 1024 px wide atlas, the first byte is 5 * 1024 + 10 = 5130.
    stbtt_MakeCodepointBitmap(&info_->font, texture.pixels.data() + at.y * texture.width + at.x,
                              width, height, texture.width, scale, scale,
                              static_cast<int>(codepoint));
    // Uvs are kept in pixels until drawn.
    glyph.uvMin = glm::vec2(at);
    glyph.uvMax = glm::vec2(at) + glyph.size;
    glyph.inAtlas = true;
    return true;
}

}  // namespace engine
