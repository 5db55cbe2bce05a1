/*
 * Builds the clients for remote configuration, remote settings and analytics on one HTTP client,
 * and registers the whole as a runtime system. The shorter Install forms fill in settings or the
 * cache directory and end in the last one, which hands ownership to the runtime. From then on Find
 * gives access to the services, and EndFrame drives analytics.
 */
#include "game/services/OnlineServices.h"

#include "engine/core/Time.h"

namespace game {

OnlineServices::OnlineServices(engine::Runtime& runtime, const std::filesystem::path& dataDirectory,
                               const std::filesystem::path& cacheDirectory, Settings settings)
    : settings_(std::move(settings)) {
    // Created first, because each client below is given a reference to it.
    http_ = std::make_unique<engine::HttpClient>(runtime.mainThread());

    engine::RemoteConfigOptions remote;
    remote.url = settings_.remoteConfigUrl;
    remote.cacheFile = cacheDirectory / kRemoteConfigCacheFileName;
    remote.fetchTimeoutSeconds = settings_.remoteConfigFetchTimeoutSeconds;
    // The dependency check shares the fetch's time limit; there is no setting of its own.
    remote.checkTimeoutSeconds = settings_.remoteConfigFetchTimeoutSeconds;
    remoteConfig_ =
        std::make_unique<engine::RemoteConfigClient>(*http_, runtime.mainThread(), remote);

    remoteSettings_ = std::make_unique<engine::RemoteSettings>(
        *http_, settings_.remoteSettingsUrl, settings_.remoteConfigFetchTimeoutSeconds);

    engine::AnalyticsUploadOptions upload;
    upload.collectorUrl = settings_.analyticsCollectorUrl;
    upload.batchSize = settings_.analyticsBatchSize;
    upload.intervalSeconds = settings_.analyticsUploadIntervalSeconds;
    analytics_ = std::make_unique<engine::AnalyticsClient>(dataDirectory, *http_, upload);

    remoteSettings_->Refresh();
}

// Left to member order, http_ would be destroyed last, as it is declared ahead of the clients.
// After this reset they hold a dangling reference, so their destructors must not use it.
OnlineServices::~OnlineServices() {
    // The I/O thread goes first: nothing it finishes may reach a client that is already gone.
    http_.reset();
}

OnlineServices& OnlineServices::Install(engine::Runtime& runtime,
                                        const std::filesystem::path& dataDirectory,
                                        const std::filesystem::path& contentDirectory) {
    return Install(runtime, dataDirectory, Settings::Load(dataDirectory, contentDirectory));
}

OnlineServices& OnlineServices::Install(engine::Runtime& runtime,
                                        const std::filesystem::path& dataDirectory,
                                        Settings settings) {
    // Without a separate cache directory, the remote configuration's cache file lands in the data
    // directory.
    return Install(runtime, dataDirectory, dataDirectory, std::move(settings));
}

OnlineServices& OnlineServices::Install(engine::Runtime& runtime,
                                        const std::filesystem::path& dataDirectory,
                                        const std::filesystem::path& cacheDirectory,
                                        Settings settings) {
    return runtime.AddSystem(std::make_unique<OnlineServices>(runtime, dataDirectory,
                                                              cacheDirectory, std::move(settings)));
}

OnlineServices* OnlineServices::Find() {
    // Checked before Current is asked for, so callers get null when there is no runtime.
    if (!engine::Runtime::Exists())
        return nullptr;
    return engine::Runtime::Current().GetSystem<OnlineServices>();
}

void OnlineServices::EndFrame() {
    analytics_->Update(engine::Time::unscaledTime());
}

}  // namespace game
