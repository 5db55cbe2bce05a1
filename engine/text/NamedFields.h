#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The game's own placeholders in a text a translator wrote: "{coins}", or padded to a bounded
// width, "{coins:>6}" ('<' left, '>' right, '^' centred). A text is data, not a format string:
// nothing else in it is interpreted, "{{" and "}}" stand for single braces, and a placeholder
// the game does not fill, or a width past the limit, leaves the whole text as written.
class NamedFields {
public:
    static constexpr std::size_t kMaxWidth = 32;  ///< widest padding a placeholder may ask [chars]
    using Values = std::vector<std::pair<std::string, std::string>>;

    struct Filled {
        std::string text;
        std::string problem;  // empty when every placeholder was filled
    };
    static Filled Fill(std::string_view pattern, const Values& values);
};

}  // namespace engine
