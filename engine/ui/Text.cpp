/*
 * Turns a string into glyph quads for the draw list. Layout and Populate both go through LayoutIn,
 * which converts reference units to pixels and retries LayoutAt at smaller sizes while the block
 * overflows its rect. Layout takes rect, scale and colour from the component, whereas Populate
 * takes them from the draw context.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

std::shared_ptr<Font> Text::FontToUse() const {
    return Font::Named(fontName);
}

// One attempt at a fixed pixel size. The markup is parsed again for each size tried.
TextLayoutResult Text::LayoutAt(Font& font, const UiRect& rect, int pixelSize,
                                const glm::vec4& color) const {
    TextLayoutSettings settings;
    settings.pixelSize = pixelSize;
    settings.wrap = wrap;
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    return TextLayout::Lay(font, RichText::Parse(text, color, richText), rect, settings);
}

TextLayoutResult Text::LayoutIn(const UiRect& rect, float scaleFactor,
                                const glm::vec4& color) const {
    auto font = FontToUse();
    if (!font)
        return {};
    // Rounds to whole pixels and never below 1: a size of 32 at scale 0.55 gives 18.
    const auto pixels = [&](float size) {
        return std::max(1, static_cast<int>(std::lround(size * scaleFactor)));
    };
    const int smallest = minFontSize > 0.0f ? pixels(std::min(minFontSize, fontSize)) : 0;
    int size = pixels(fontSize);
    TextLayoutResult laid = LayoutAt(*font, rect, size, color);
    // Shrinks a tenth at a time: a few tries even for a long line in a narrow rect.
    const glm::vec2 room = rect.size() + glm::vec2(0.5f);
    while (size > smallest && (laid.size.x > room.x || laid.size.y > room.y)) {
        // Each pass loses at least one pixel, so the loop ends. With a floor of 18, a size of 32
        // goes through 28, 25, 22 and 19 to 18; text that still overflows there is returned as it
        // is.
        size = std::max(smallest, std::min(size - 1, static_cast<int>(size * 0.9f)));
        laid = LayoutAt(*font, rect, size, color);
    }
    return laid;
}

TextLayoutResult Text::Layout() const {
    const auto* rect = rectTransform();
    if (!rect)
        return {};
    return LayoutIn(rect->screenRect(), rect->scaleFactor(), color * tint);
}

void Text::Populate(const UiDrawContext& context) const {
    auto font = FontToUse();
    if (!font || text.empty())
        return;
    const TextLayoutResult laid = LayoutIn(context.rect, context.scaleFactor, context.color);
    const UiTexture* atlas = font->atlasTexture().get();
    const glm::vec2 atlasSize{static_cast<float>(atlas->width), static_cast<float>(atlas->height)};
    for (const auto& glyph : laid.glyphs) {
        if (!glyph.drawn)
            continue;
        // Glyph corners are in atlas pixels, so dividing by the atlas size gives texture
        // coordinates: pixel 256 of 1024 becomes 0.25.
        const glm::vec2 uvLow = glyph.uvMin / atlasSize;
        const glm::vec2 uvHigh = glyph.uvMax / atlasSize;
        // Uvs from the atlas's top row: the quad's top edge takes uvLow.y.
        const UiVertex corners[4] = {
            {glyph.quad.min, {uvLow.x, uvHigh.y}, glyph.color},
            {{glyph.quad.min.x, glyph.quad.max.y}, uvLow, glyph.color},
            {glyph.quad.max, {uvHigh.x, uvLow.y}, glyph.color},
            {{glyph.quad.max.x, glyph.quad.min.y}, uvHigh, glyph.color},
        };
        context.list.AddQuad(corners, atlas, context.clip, true);
    }
}

}  // namespace engine
