#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

// The analytics event lines the game wrote into a data directory, as the collector would read
// them.
class AnalyticsRecord {
public:
    static std::vector<nlohmann::json> Lines(const std::filesystem::path& dataDirectory);
    // The names of the game's own events (channel "game"), in order.
    static std::vector<std::string> GameEventNames(const std::filesystem::path& dataDirectory);
};

}  // namespace testsupport
