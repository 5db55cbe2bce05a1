#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "game/services/AdSettings.h"

namespace game {

// The online-service settings: "settings.json" in the data directory, every key optional. The
// built-in defaults point at documents shipped in content/config, so the game works offline.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    std::string remoteConfigUrl;    // file://, http:// or https://; empty = no remote configuration
    std::string remoteSettingsUrl;  // the engine's remote settings document, same schemes
    float remoteConfigFetchTimeoutSeconds = 3.0f;  ///< one fetch, the boot waits as long [s]
    std::string analyticsCollectorUrl;             // http:// or https://; empty = local file only
    std::size_t analyticsBatchSize = 50;           ///< events per post [count]
    float analyticsUploadIntervalSeconds = 30.0f;  ///< longest wait of a partial batch [s]
    AdSettings ads;                                // "ads": the provider and its tuning
    // Where content packs are fetched from, "<url>/<pack>/<file>"; the shipped packs by default.
    std::string contentPacksUrl;  // file://, http:// or https://
    std::string gameServicesUrl;  // http:// or https://; empty = unlocks and scores stay local

    // links the game opens in the browser, http:// or https:// only
    std::string privacyPolicyUrl = "https://nokthar.org/privacy";
    std::string firstAdsOptOutUrl = "https://nokthar.org/privacy/ads-opt-out";
    std::string secondAdsOptOutUrl = "https://nokthar.org/privacy/house-ads-opt-out";
    std::string projectPageUrl = "https://nokthar.org";  ///< where "rate the game" leads
    std::string fanpageUrl = "https://nokthar.org/community";
    std::string vkPageUrl = "https://nokthar.org/community/ru";

    static Settings Defaults(const std::filesystem::path& contentDirectory);
    // Reads the file when there is one. A malformed file, or a value of the wrong kind, is
    // logged with the file and the key, and the built-in value is used instead.
    static Settings Load(const std::filesystem::path& dataDirectory,
                         const std::filesystem::path& contentDirectory);
};

}  // namespace game
