#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// A label. Sizes are in reference units, so text grows and shrinks with the screen.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels do not catch taps unless asked to

    std::string text;
    std::string fontName = "DejaVuSans";
    float fontSize = 32.0f;  ///< [reference units]
    // Above 0, a text too long for its rect shrinks, down to this size, until it fits.
    float minFontSize = 0.0f;  ///< [reference units]
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;  ///< <color=#RRGGBB> tags
    float lineSpacing = 1.0f;

    // Lays the text out in its rect as it would be drawn now.
    TextLayoutResult Layout() const;
    void Populate(const UiDrawContext& context) const override;

private:
    TextLayoutResult LayoutIn(const UiRect& rect, float scaleFactor, const glm::vec4& color) const;
    TextLayoutResult LayoutAt(Font& font, const UiRect& rect, int pixelSize,
                              const glm::vec4& color) const;
    std::shared_ptr<Font> FontToUse() const;
};

}  // namespace engine
