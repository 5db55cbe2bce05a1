/*
 * Turns an event into one line of JSON, appends it to the log and then tells the uploader, which
 * counts waiting events to see when a batch is full. The uploader works on a reference to the log
 * and a copy of the install id, so both are constructed before it.
 */
#include "engine/net/AnalyticsClient.h"

#include <sodium.h>

#include <array>
#include <chrono>
#include <ctime>

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

#include "engine/net/InstallId.h"

namespace engine {

namespace {

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // gmtime_r works in whole seconds, so the fraction is taken apart: 1700000000123 ms since the
    // epoch leaves 123.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &utc);
    return fmt::format("{}.{:03d}Z", text.data(), static_cast<int>(millis));
}

std::string NewEventId() {
    // A result of 1 means the library was already initialised, so only a negative one is a
    // failure.
    static const bool sodiumReady = sodium_init() >= 0;
    (void)sodiumReady;
    std::array<unsigned char, 8> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // 8 bytes make 16 hex digits, plus the terminating zero.
    std::array<char, 17> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string(hex.data(), 16);
}

}  // namespace

AnalyticsClient::AnalyticsClient(const std::filesystem::path& dataDirectory, HttpClient& http,
                                 AnalyticsUploadOptions upload)
    : installId_(InstallId::LoadOrCreate(dataDirectory / kInstallIdFileName)),
      log_(dataDirectory / kEventsFileName),
      uploader_(log_, http, dataDirectory / kSentMarkerFileName, installId_, std::move(upload)) {}

void AnalyticsClient::LogEvent(std::string_view name,
                               const std::vector<AnalyticsParameter>& parameters,
                               std::string_view channel) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // A string becomes a JSON string and an integer a JSON number; a repeated name overwrites
        // the earlier value.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    nlohmann::ordered_json line = {
        {"id", NewEventId()}, {"time", UtcNow()},          {"install", installId_},
        {"channel", channel}, {"name", std::string(name)}, {"params", std::move(params)},
    };
    log_.Append(line.dump());
    uploader_.NoteEventAdded();
}

}  // namespace engine
