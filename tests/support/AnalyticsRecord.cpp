/*
 * Reads a data directory's analytics events file back as JSON, one object a line, and picks out
 * the names sent on the game's own channel.
 */
#include "tests/support/AnalyticsRecord.h"

#include <fstream>

#include "engine/net/AnalyticsClient.h"

namespace testsupport {

std::vector<nlohmann::json> AnalyticsRecord::Lines(const std::filesystem::path& dataDirectory) {
    std::vector<nlohmann::json> lines;
    // A file that does not exist reads as no events, since getline fails at once.
    std::ifstream in(dataDirectory / engine::AnalyticsClient::kEventsFileName);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

std::vector<std::string> AnalyticsRecord::GameEventNames(
    const std::filesystem::path& dataDirectory) {
    std::vector<std::string> names;
    for (const auto& line : Lines(dataDirectory)) {
        if (line["channel"] == "game")
            names.push_back(line["name"]);
    }
    return names;
}

}  // namespace testsupport
