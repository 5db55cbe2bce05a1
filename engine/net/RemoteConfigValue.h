#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A registered default: a string or an integer.
using RemoteDefault = std::variant<std::string, std::int64_t>;
std::string ToText(const RemoteDefault& value);

enum class RemoteValueSource {
    Static,   // neither fetched nor registered: the empty string
    Default,  // the registered default
    Remote,   // the last activated server value
};

// One configuration value, readable as its text or as a 64-bit integer.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteValueSource source)
        : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // Plain decimal digits with an optional leading '-', nothing around them, within 64 bits;
    // anything else is a format error (nullopt).
    std::optional<std::int64_t> LongValue() const;
    RemoteValueSource source() const { return source_; }

private:
    std::string text_;
    RemoteValueSource source_ = RemoteValueSource::Static;
};

}  // namespace engine
