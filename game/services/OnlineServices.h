#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/AnalyticsClient.h"
#include "engine/net/HttpClient.h"
#include "engine/net/RemoteConfigClient.h"
#include "engine/net/RemoteSettings.h"
#include "game/services/Settings.h"

namespace game {

// The online services of one run: remote configuration, the engine's remote settings and
// analytics, all on one HTTP client. Installed once at launch as a runtime system; the engine
// remote settings start fetching at once, and analytics uploads are paced at the end of frames.
class OnlineServices : public engine::EngineSystem {
public:
    static constexpr const char* kRemoteConfigCacheFileName = "remote_config.json";

    // The remote configuration's cache goes to `cacheDirectory`, the rest to `dataDirectory`.
    OnlineServices(engine::Runtime& runtime, const std::filesystem::path& dataDirectory,
                   const std::filesystem::path& cacheDirectory, Settings settings);
    ~OnlineServices() override;

    // Reads settings.json from the data directory (built-in defaults otherwise) and installs.
    static OnlineServices& Install(engine::Runtime& runtime,
                                   const std::filesystem::path& dataDirectory,
                                   const std::filesystem::path& contentDirectory);
    static OnlineServices& Install(engine::Runtime& runtime,
                                   const std::filesystem::path& dataDirectory, Settings settings);
    static OnlineServices& Install(engine::Runtime& runtime,
                                   const std::filesystem::path& dataDirectory,
                                   const std::filesystem::path& cacheDirectory, Settings settings);
    // The installed services of the current runtime, or null.
    static OnlineServices* Find();

    engine::HttpClient& http() { return *http_; }
    engine::RemoteConfigClient& remoteConfig() { return *remoteConfig_; }
    engine::RemoteSettings& remoteSettings() { return *remoteSettings_; }
    engine::AnalyticsClient& analytics() { return *analytics_; }
    const Settings& settings() const { return settings_; }

    void EndFrame() override;

private:
    Settings settings_;
    std::unique_ptr<engine::HttpClient> http_;
    std::unique_ptr<engine::RemoteConfigClient> remoteConfig_;
    std::unique_ptr<engine::RemoteSettings> remoteSettings_;
    std::unique_ptr<engine::AnalyticsClient> analytics_;
};

}  // namespace game
