#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

// The house ads the game shows itself, with no network: their timing and how often they fail,
// so a test can make them fail.
struct LocalAdSettings {
    float fillRate = 1.0f;             ///< share of loads that find an ad [0..1]
    float latencySeconds = 0.5f;       ///< from a load to a ready ad [s]
    float failureRate = 0.0f;          ///< share of shows that fail [0..1]
    float interstitialSeconds = 5.0f;  ///< before an interstitial can be closed [s]
    float rewardedSeconds = 15.0f;     ///< a rewarded video to watch to the end [s]
    float retrySeconds = 10.0f;        ///< a rewarded load that found nothing tries again [s]
    std::map<std::string, int> placementCaps;  ///< rewarded shows per run; absent = no cap
};

// An ad server: GET decisionUrl?format=..&placement=.. answers JSON {"id", "creativeUrl",
// "seconds"}; the creative is text; an impression is POSTed as JSON to impressionUrl.
struct HttpAdSettings {
    std::string decisionUrl;          // http:// or https://
    std::string impressionUrl;        // http:// or https://
    float timeoutSeconds = 5.0f;      ///< one request [s]
    float rewardedRetrySeconds = 10;  ///< a rewarded load that failed tries again [s]
};

// "ads" in settings.json.
struct AdSettings {
    std::string provider = "local";  // "local" or "http"
    bool privacyRegulationApplies = true;
    std::string mediationAppKey = "6e6f6b74";  ///< 8 lower-case hex digits
    LocalAdSettings local;
    HttpAdSettings http;

    // Reads the "ads" object; a wrong value is logged with the file and the key and keeps its
    // built-in value.
    static AdSettings Parse(const nlohmann::json& ads, const std::string& file);
};

}  // namespace game
