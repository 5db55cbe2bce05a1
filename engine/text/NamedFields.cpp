/*
 * Fills the placeholders of a translated text from a list of name and value pairs. Fill walks the
 * pattern once, copies plain characters and hands what stands between two braces to FillOne, which
 * appends the value or gives a reason. The first reason ends the walk, and the caller gets the
 * untouched pattern with it. No state is kept between calls.
 */
#include "engine/text/NamedFields.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// With duplicate names the first pair wins. The result points into `values`.
const std::string* Lookup(const NamedFields::Values& values, std::string_view name) {
    for (const auto& [key, value] : values) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

// Pads by characters of UTF-8 text, not bytes, so "Münzen" lines up like "Coins".
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Bytes of the form 10xxxxxx continue a character: "Münzen" has 7 bytes but counts 6.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// One placeholder's body ("coins" or "coins:>6") filled in, or the reason it cannot be.
bool FillOne(std::string_view body, const NamedFields::Values& values, std::string& out,
             std::string& problem) {
    const std::size_t colon = body.find(':');
    const std::string_view name = body.substr(0, colon);
    const std::string* value = Lookup(values, name);
    if (!value) {
        problem = "unknown field {" + std::string(name) + "}";
        return false;
    }
    if (colon == std::string_view::npos) {
        out += *value;
        return true;
    }
    std::string_view layout = body.substr(colon + 1);
    char align = '<';
    if (!layout.empty() &&
        (layout.front() == '<' || layout.front() == '>' || layout.front() == '^')) {
        align = layout.front();
        layout.remove_prefix(1);
    }
    // One or two digits only, so std::stoul below can neither throw nor overflow.
    if (layout.empty() || layout.size() > 2 ||
        !std::all_of(layout.begin(), layout.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        problem = "field {" + std::string(body) + "} has a width the game does not read";
        return false;
    }
    const std::size_t width = std::stoul(std::string(layout));
    if (width > NamedFields::kMaxWidth) {
        problem = "field {" + std::string(body) + "} is wider than " +
                  std::to_string(NamedFields::kMaxWidth) + " characters";
        return false;
    }
    const std::size_t length = CharacterCount(*value);
    const std::size_t padding = width > length ? width - length : 0;
    // "40" in "{coins:^6}" has padding 4, 2 on each side; an odd space goes to the right. A value
    // wider than the field is never cut.
    const std::size_t before = align == '>' ? padding : align == '^' ? padding / 2 : 0;
    out.append(before, ' ');
    out += *value;
    out.append(padding - before, ' ');
    return true;
}

}  // namespace

NamedFields::Filled NamedFields::Fill(std::string_view pattern, const Values& values) {
    Filled filled;
    std::string& out = filled.text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces must be tested first, or "{{" would open a placeholder.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') {
            filled.problem = "a '}' with no '{'";
            break;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            filled.problem = "a '{' with no '}'";
            break;
        }
        if (!FillOne(pattern.substr(i + 1, close - i - 1), values, out, filled.problem))
            break;
        // The loop's ++i steps past the brace. Inserted values are not scanned again, so braces
        // inside them stay literal.
        i = close;
    }
    if (!filled.problem.empty())
        filled.text = std::string(pattern);
    return filled;
}

}  // namespace engine
