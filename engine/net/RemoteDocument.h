#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A remote configuration document: one JSON object of key -> value. Strings are taken as they
// are; numbers and booleans by their JSON text; null as the empty string.
class RemoteDocument {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    // A configuration is some kilobytes; a download or a cache past this is refused.
    static constexpr std::size_t kMaxBytes = 1u << 20;  ///< [bytes]
    // On failure returns nullopt and says what is wrong in `error`.
    static std::optional<Values> Parse(std::string_view text, std::string& error);
    static std::string Serialize(const Values& values);
};

}  // namespace engine
