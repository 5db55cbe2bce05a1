/*
 * Shapes runs of text with HarfBuzz and renders the resulting glyphs with FreeType, both working
 * on one face of a fallback font. Instance() searches for that font once and keeps the result;
 * Shape() then yields glyph indices and positions, and Render() turns an index into a coverage
 * bitmap. Both go through UseSize(), because the face, the HarfBuzz font and the buffer are shared
 * state that holds one pixel size at a time.
 */
#include "engine/ui/FallbackShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

std::filesystem::path& FontsDirectory() {
    static std::filesystem::path directory;
    return directory;
}

constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

}  // namespace

struct FallbackShaper::Faces {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;

    // Teardown runs from dependents to owners: the HarfBuzz font holds a reference to the face,
    // and the face belongs to the library. The null checks let Load() give up half way and still
    // release what it had made.
    ~Faces() {
        if (buffer)
            hb_buffer_destroy(buffer);
        if (font)
            hb_font_destroy(font);
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

// Ranges are half-open and leave gaps on purpose of the test: U+20AC (euro sign) is inside, U+05D0
// (Hebrew alef) is not. Font::NeedsFallback never sends a character inside them to the fallback,
// even when the font lacks it.
bool InOwnScripts(char32_t c) {
    return c < 0x0530 ||                   // Latin, Greek, Cyrillic and their supplements
           (c >= 0x1D00 && c < 0x1DC0) ||  // phonetic extensions
           (c >= 0x1E00 && c < 0x2000) ||  // Latin and Greek extended
           (c >= 0x2000 && c < 0x2C00) ||  // punctuation, symbols, arrows
           (c >= 0x2DE0 && c < 0x2E80) ||  // Cyrillic extended-A, supplemental punctuation
           (c >= 0xA640 && c < 0xA6A0) ||  // Cyrillic extended-B
           (c >= 0xA720 && c < 0xA800) ||  // Latin extended-D
           (c >= 0xFB00 && c < 0xFB07);    // Latin ligatures
}

// Defined here because unique_ptr needs the complete Faces type to delete it.
FallbackShaper::~FallbackShaper() = default;

// Has to come before the first Instance() call, which searches once and keeps its answer, null
// included.
void FallbackShaper::SetFontsDirectory(std::filesystem::path directory) {
    FontsDirectory() = std::move(directory);
}

std::unique_ptr<FallbackShaper> FallbackShaper::Load(const std::filesystem::path& file) {
    auto faces = std::make_unique<Faces>();
    if (FT_Init_FreeType(&faces->library) != 0 ||
        FT_New_Face(faces->library, file.c_str(), 0, &faces->face) != 0)
        return nullptr;
    faces->font = hb_ft_font_create_referenced(faces->face);
    faces->buffer = hb_buffer_create();
    std::unique_ptr<FallbackShaper> shaper(new FallbackShaper());
    shaper->faces_ = std::move(faces);
    return shaper;
}

FallbackShaper* FallbackShaper::Instance() {
    static std::unique_ptr<FallbackShaper> loaded = [] {
        for (const std::filesystem::path& file :
             {FontsDirectory() / "fallback.ttf", std::filesystem::path(kSystemFallback)}) {
            // While no directory is set, the first candidate is a bare file name without a parent
            // path, and is skipped rather than looked up in the working directory.
            if (!file.has_parent_path() || !std::filesystem::exists(file))
                continue;
            if (auto shaper = Load(file)) {
                spdlog::info("ui: text beyond Latin, Greek and Cyrillic in {}", file.string());
                return shaper;
            }
        }
        spdlog::warn("ui: no fallback font: text beyond Latin, Greek and Cyrillic is left out");
        return std::unique_ptr<FallbackShaper>();
    }();
    return loaded.get();
}

// Index 0 is the font's missing-glyph entry.
bool FallbackShaper::Covers(char32_t codepoint) const {
    return FT_Get_Char_Index(faces_->face, codepoint) != 0;
}

void FallbackShaper::UseSize(int pixelSize) {
    if (size_ == pixelSize)
        return;
    FT_Set_Pixel_Sizes(faces_->face, 0, static_cast<FT_UInt>(pixelSize));
    // HarfBuzz keeps its own scale taken from the face; without this call it would go on shaping
    // at the previous size.
    hb_ft_font_changed(faces_->font);
    size_ = pixelSize;
}

std::vector<FallbackShaper::ShapedGlyph> FallbackShaper::Shape(std::u32string_view run,
                                                               int pixelSize) {
    UseSize(pixelSize);
    hb_buffer_t* buffer = faces_->buffer;
    hb_buffer_reset(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()),
                        static_cast<int>(run.size()), 0, static_cast<int>(run.size()));
    // Script, direction and language are guessed from the text for the whole buffer, so a run
    // should hold one script and one direction. Right-to-left runs come back in visual order, with
    // clusters descending.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(faces_->font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // After shaping, the codepoint field holds a glyph index, which is what Render() takes. An
    // advance of 672 becomes 10.5 px.
    std::vector<ShapedGlyph> shaped(count);
    for (unsigned int i = 0; i < count; ++i) {
        // HarfBuzz positions come in 26.6 fixed point from the FreeType face.
        shaped[i] = {infos[i].codepoint,
                     positions[i].x_advance / 64.0f,
                     {positions[i].x_offset / 64.0f, positions[i].y_offset / 64.0f},
                     infos[i].cluster};
    }
    return shaped;
}

// A glyph that cannot be loaded or rendered gives an empty 0 x 0 bitmap.
FallbackShaper::Bitmap FallbackShaper::Render(std::uint32_t glyph, int pixelSize) {
    UseSize(pixelSize);
    Bitmap bitmap;
    if (FT_Load_Glyph(faces_->face, glyph, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(faces_->face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return bitmap;
    const FT_GlyphSlot slot = faces_->face->glyph;
    bitmap.width = static_cast<int>(slot->bitmap.width);
    bitmap.height = static_cast<int>(slot->bitmap.rows);
    // FreeType measures bitmap_top upwards from the baseline, while origin counts down: a top of
    // 12 becomes -12.
    bitmap.origin = {slot->bitmap_left, -slot->bitmap_top};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        // Source rows are pitch bytes apart, which may exceed the width, and are packed tightly
        // here. The copy is needed because the slot is overwritten by the next glyph loaded.
        const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        std::copy(row, row + bitmap.width, bitmap.coverage.begin() + y * bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
