#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct TextRun {
    std::u32string text;
    glm::vec4 color;
};

// Splits marked-up text into runs of one colour. Understands <color=#RRGGBB> and
// <color=#RRGGBBAA> closed by </color> (nestable); anything else stays as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const glm::vec4& baseColor,
                                      bool markup);
    static std::u32string DecodeUtf8(std::string_view text);  // bad bytes become U+FFFD
};

}  // namespace engine
