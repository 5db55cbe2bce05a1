#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/RichText.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LaidGlyph {
    char32_t codepoint;
    UiRect quad;      ///< [px]
    glm::vec2 uvMin;  ///< atlas pixels
    glm::vec2 uvMax;
    glm::vec4 color;
    bool drawn;  ///< false for blanks and glyphs missing from the atlas
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    int lineCount = 0;
    glm::vec2 size{0.0f};  ///< of the text block [px]
};

struct TextLayoutSettings {
    int pixelSize = 16;  ///< [px]
    bool wrap = true;    ///< break lines at spaces to fit the width
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;  ///< multiple of the font's line height
};

// Places the glyphs of coloured runs inside a rect: line breaks, word wrap, alignment.
class TextLayout {
public:
    static TextLayoutResult Lay(Font& font, const std::vector<TextRun>& runs, const UiRect& rect,
                                const TextLayoutSettings& settings);
};

}  // namespace engine
