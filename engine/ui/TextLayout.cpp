#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/ui/FallbackShaper.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

struct Item {
    char32_t codepoint;  ///< for a shaped glyph, the first character of its cluster
    glm::vec4 color;
    float advance;
    bool shaped = false;  ///< a glyph of the fallback font, shaped by HarfBuzz
    std::uint32_t fallbackGlyph = 0;
    glm::vec2 shapedOffset{0.0f};  ///< [px], +y up
};

using Line = std::vector<Item>;

float WidthOf(const Line& line) {
    float width = 0.0f;
    for (const auto& item : line)
        width += item.advance;
    // Trailing blanks do not count towards alignment.
    for (auto it = line.rbegin(); it != line.rend() && it->codepoint == U' '; ++it)
        width -= it->advance;
    return width;
}

}  // namespace

TextLayoutResult TextLayout::Lay(Font& font, const std::vector<TextRun>& runs, const UiRect& rect,
                                 const TextLayoutSettings& settings) {
    const int pixels = std::max(1, settings.pixelSize);
    const float maxWidth = rect.size().x;
    std::vector<Line> lines(1);
    const auto place = [&](const Item& item) {
        Line& line = lines.back();
        if (settings.wrap && item.codepoint != U' ' && !line.empty() &&
            WidthOf(line) + item.advance > maxWidth) {
            // Carry the word being written over to a new line; break inside a word only
            // when it is wider than the whole line.
            auto space = std::find_if(line.rbegin(), line.rend(),
                                      [](const Item& each) { return each.codepoint == U' '; });
            Line next;
            if (space != line.rend()) {
                auto cut = space.base();  // first item after the space
                next.assign(cut, line.end());
                line.erase(cut, line.end());
            }
            lines.push_back(std::move(next));
        }
        lines.back().push_back(item);
    };
    // Characters beyond the font's scripts are gathered and shaped together, as their script
    // needs (joined letters, marks placed on their base).
    std::u32string fallbackRun;
    glm::vec4 fallbackColor{1.0f};
    const auto flushFallback = [&] {
        if (fallbackRun.empty())
            return;
        if (FallbackShaper* shaper = FallbackShaper::Instance()) {
            for (const auto& shaped : shaper->Shape(fallbackRun, pixels))
                place({fallbackRun[std::min<std::size_t>(shaped.cluster, fallbackRun.size() - 1)],
                       fallbackColor, shaped.advance, true, shaped.glyph, shaped.offset});
        }
        fallbackRun.clear();
    };
    for (const auto& run : runs) {
        for (char32_t codepoint : run.text) {
            if (codepoint != U'\n' && codepoint != U'\r' && font.NeedsFallback(codepoint)) {
                if (fallbackRun.empty() || fallbackColor != run.color)
                    flushFallback();
                fallbackColor = run.color;
                fallbackRun.push_back(codepoint);
                continue;
            }
            flushFallback();
            if (codepoint == U'\n') {
                lines.emplace_back();
                continue;
            }
            if (codepoint == U'\r')
                continue;
            place({codepoint, run.color, font.GlyphOf(codepoint, pixels).advance});
        }
    }
    flushFallback();

    const FontMetrics metrics = font.Metrics(pixels);
    const float lineHeight = metrics.lineHeight * settings.lineSpacing;
    const int anchor = static_cast<int>(settings.alignment);
    const float horizontal = (anchor % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float vertical = (anchor / 3) * 0.5f;    // 0 top, 0.5 middle, 1 bottom
    const float blockHeight = lineHeight * static_cast<float>(lines.size());

    TextLayoutResult result;
    result.lineCount = static_cast<int>(lines.size());
    result.size.y = blockHeight;
    float baseline = rect.max.y - (rect.size().y - blockHeight) * vertical - metrics.ascent;
    for (const auto& line : lines) {
        const float width = WidthOf(line);
        result.size.x = std::max(result.size.x, width);
        float pen = rect.min.x + (maxWidth - width) * horizontal;
        for (const auto& item : line) {
            const Glyph& glyph = item.shaped ? font.FallbackGlyphOf(item.fallbackGlyph, pixels)
                                             : font.GlyphOf(item.codepoint, pixels);
            // Glyph offsets run downwards from the baseline; the screen runs upwards.
            const glm::vec2 topLeft{pen + glyph.offset.x + item.shapedOffset.x,
                                    baseline - glyph.offset.y + item.shapedOffset.y};
            const UiRect quad{{topLeft.x, topLeft.y - glyph.size.y},
                              {topLeft.x + glyph.size.x, topLeft.y}};
            result.glyphs.push_back(
                {item.codepoint, quad, glyph.uvMin, glyph.uvMax, item.color, glyph.inAtlas});
            pen += item.advance;
        }
        baseline -= lineHeight;
    }
    return result;
}

}  // namespace engine
