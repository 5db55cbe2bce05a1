/*
 * Scans the text byte by byte, gathering plain bytes into a pending run and keeping a stack of
 * colours whose top paints that run. A recognised tag closes the run and then changes the stack;
 * other text, malformed tags included, stays in the run. Runs are decoded from UTF-8 only when
 * closed, which cannot split a character because the tags are ASCII.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

namespace engine {

std::u32string RichText::DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xe  ? 2
                    : (lead >> 3) == 0x1e ? 3
                                          : -1;
        // A byte that cannot lead, or a sequence cut off by the end of the text, costs one
        // replacement character and one byte; decoding resumes at the next byte.
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        // The lead byte holds 5, 4 or 3 payload bits for 1, 2 or 3 extra bytes. C3 A9 gives 3,
        // then 3 * 64 + 0x29 = 0xE9.
        char32_t codepoint = extra == 0 ? lead : lead & (0x3f >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                valid = false;
                break;
            }
            codepoint = (codepoint << 6) | (next & 0x3f);
        }
        out.push_back(valid ? codepoint : 0xfffd);
        i += valid ? extra + 1 : 1;
    }
    return out;
}

namespace {

bool ParseHexColor(std::string_view hex, glm::vec4& color) {
    if (hex.size() != 6 && hex.size() != 8)
        return false;
    // strtoul alone would accept a sign, leading blanks or 0x, and stop quietly at a bad digit.
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    const unsigned long value = std::strtoul(std::string(hex).c_str(), nullptr, 16);
    if (hex.size() == 6)
        color = {((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f,
                 (value & 0xff) / 255.0f, 1.0f};
    else
        color = {((value >> 24) & 0xff) / 255.0f, ((value >> 16) & 0xff) / 255.0f,
                 ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f};
    return true;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const glm::vec4& baseColor,
                                     bool markup) {
    std::vector<TextRun> runs;
    std::vector<glm::vec4> colors{baseColor};
    std::string pending;
    // Paints with the top colour, so it must run before the stack is pushed or popped. Adjacent
    // tags make no empty runs.
    auto flush = [&] {
        if (!pending.empty())
            runs.push_back({DecodeUtf8(pending), colors.back()});
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (markup && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                glm::vec4 color;
                if (tag.starts_with("color=#") && ParseHexColor(tag.substr(7), color)) {
                    flush();
                    // Fading the text (or its canvas group) fades tagged words too.
                    color.a *= baseColor.a;
                    colors.push_back(color);
                    i = close + 1;
                    continue;
                }
                // The base colour at the bottom is never popped, so a surplus closing tag stays as
                // text.
                if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine
