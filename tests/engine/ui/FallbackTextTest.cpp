// Text in scripts the game's own font does not carry goes through HarfBuzz and FreeType with a
// fallback font, into the same atlas, so a name or a translation in them still shows.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/ui/FallbackShaper.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

engine::TextLayoutResult Lay(engine::Font& font, const std::string& text) {
    engine::TextLayoutSettings settings;
    settings.pixelSize = 40;
    settings.wrap = false;
    return engine::TextLayout::Lay(font, engine::RichText::Parse(text, glm::vec4(1.0f), false),
                                   {{0.0f, 0.0f}, {2000.0f, 200.0f}}, settings);
}

float InkUnder(const engine::UiTexture& atlas, const engine::LaidGlyph& glyph) {
    float sum = 0.0f;
    for (int y = static_cast<int>(glyph.uvMin.y); y < static_cast<int>(glyph.uvMax.y); ++y)
        for (int x = static_cast<int>(glyph.uvMin.x); x < static_cast<int>(glyph.uvMax.x); ++x)
            sum += atlas.pixels[static_cast<std::size_t>(y) * atlas.width + x];
    return sum;
}

TEST(FallbackTextTest, JapaneseAfterLatinIsShapedWithTheFallbackFontIntoTheSameAtlas) {
    ASSERT_NE(engine::FallbackShaper::Instance(), nullptr) << "fonts-droid-fallback is installed";
    auto font = engine::Font::Named("DejaVuSans");
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->NeedsFallback(U'N'));
    EXPECT_FALSE(font->NeedsFallback(U'Ж'));  // Cyrillic is the font's own
    EXPECT_TRUE(font->NeedsFallback(U'日'));

    const engine::TextLayoutResult mixed = Lay(*font, "Nokthar 日本語");
    const engine::TextLayoutResult latin = Lay(*font, "Nokthar");
    ASSERT_EQ(mixed.glyphs.size(), 11u);
    const engine::UiTexture& atlas = *font->atlasTexture();
    float pen = 0.0f;
    for (std::size_t i = 0; i < mixed.glyphs.size(); ++i) {
        const engine::LaidGlyph& glyph = mixed.glyphs[i];
        SCOPED_TRACE("glyph " + std::to_string(i));
        if (i == 7)
            continue;  // the space
        EXPECT_TRUE(glyph.drawn);
        EXPECT_GT(InkUnder(atlas, glyph), 0.0f);
        // Left to right, never on top of the glyph before.
        EXPECT_GE(glyph.quad.min.x, pen - 4.0f);
        pen = glyph.quad.max.x;
    }
    // The Latin part lies exactly where it lies alone; each ideograph is a full square.
    for (std::size_t i = 0; i < latin.glyphs.size(); ++i)
        EXPECT_EQ(mixed.glyphs[i].quad.min.x, latin.glyphs[i].quad.min.x);
    for (std::size_t i = 8; i < 11; ++i) {
        EXPECT_EQ(mixed.glyphs[i].codepoint, std::u32string(U"日本語")[i - 8]);
        EXPECT_GT(mixed.glyphs[i].quad.size().x, 25.0f);
        EXPECT_GT(mixed.glyphs[i].quad.size().y, 25.0f);
    }
}

TEST(FallbackTextTest, IdeographsShapeToOneFullWidthGlyphEachInTextOrder) {
    auto* shaper = engine::FallbackShaper::Instance();
    ASSERT_NE(shaper, nullptr);
    const auto shaped = shaper->Shape(U"日本語", 40);
    ASSERT_EQ(shaped.size(), 3u);
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        EXPECT_NE(shaped[i].glyph, 0u);
        EXPECT_NEAR(shaped[i].advance, 40.0f, 4.0f);
        EXPECT_EQ(shaped[i].cluster, i);
    }
    EXPECT_NE(shaped[0].glyph, shaped[1].glyph);
}

}  // namespace
