/*
 * Gives registered defaults a text form and reads text back as a 64-bit integer, accepting only a
 * complete number.
 */
#include "engine/net/RemoteConfigValue.h"

#include <charconv>

namespace engine {

std::string ToText(const RemoteDefault& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return std::to_string(std::get<std::int64_t>(value));
}

std::optional<std::int64_t> RemoteConfigValue::LongValue() const {
    if (text_.empty())
        return std::nullopt;
    std::int64_t parsed = 0;
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    auto [stop, error] = std::from_chars(begin, end, parsed);
    // from_chars stops at the first character it can't use: "12px" parses as 12 with stop at 'p',
    // so it must also reach end.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return parsed;
}

}  // namespace engine
