#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/net/AnalyticsEventLog.h"
#include "engine/net/AnalyticsUploader.h"
#include "engine/net/HttpClient.h"

namespace engine {

using AnalyticsValue = std::variant<std::string, std::int64_t>;
struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

// Analytics events: each becomes a JSON line in the data directory ("analytics.jsonl") with
// its name, parameters in order, UTC time, a random event id and the install id; with a
// collector URL the lines are also posted in batches.
class AnalyticsClient {
public:
    // Standard names of the currency events and their parameters.
    static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* kParameterValue = "value";

    static constexpr const char* kEventsFileName = "analytics.jsonl";
    static constexpr const char* kSentMarkerFileName = "analytics.sent";
    static constexpr const char* kInstallIdFileName = "install_id";

    // Channels: the game's own vocabulary and the engine's scene events.
    static constexpr const char* kGameChannel = "game";
    static constexpr const char* kEngineChannel = "engine";

    AnalyticsClient(const std::filesystem::path& dataDirectory, HttpClient& http,
                    AnalyticsUploadOptions upload);

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {},
                  std::string_view channel = kGameChannel);
    // Once a frame: starts an upload when one is due.
    void Update(double nowSeconds) { uploader_.Update(nowSeconds); }

    const std::string& installId() const { return installId_; }
    const AnalyticsEventLog& log() const { return log_; }
    const AnalyticsUploader& uploader() const { return uploader_; }

private:
    std::string installId_;
    AnalyticsEventLog log_;
    AnalyticsUploader uploader_;
};

}  // namespace engine
