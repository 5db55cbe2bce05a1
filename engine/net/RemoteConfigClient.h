#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/RemoteConfigValue.h"
#include "engine/net/RemoteDocument.h"

namespace engine {

struct RemoteConfigOptions {
    std::string url;                   // http://, https:// or file:// to the document
    std::filesystem::path cacheFile;   // last activated values; empty keeps nothing
    float fetchTimeoutSeconds = 3.0f;  ///< whole fetch [s]
    float checkTimeoutSeconds = 2.0f;  ///< reachability probe [s]
};

enum class DependencyStatus { Available, UnavailableNotConfigured, UnavailableUnreachable };
enum class RemoteTaskStatus { RanToCompletion, Faulted, Canceled };
const char* ToString(DependencyStatus status);
const char* ToString(RemoteTaskStatus status);

// Key -> value configuration fetched from a URL. Values activated by a fetch are cached on disk
// and become the activated values of the next launch, so a launch without network still reads
// what the server said last time, and registered defaults cover the rest.
class RemoteConfigClient {
public:
    using Defaults = std::map<std::string, RemoteDefault, std::less<>>;

    RemoteConfigClient(HttpClient& http, MainThreadQueue& mainThread, RemoteConfigOptions options);
    RemoteConfigClient(const RemoteConfigClient&) = delete;
    RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;
    ~RemoteConfigClient();

    // The URL is configured and its server takes a connection (or its file is readable). `done`
    // runs on the I/O thread (or at once when no URL is configured); it may call SetDefaultsAsync
    // and nothing else of this client.
    void CheckDependencies(std::function<void(DependencyStatus)> done);
    // Safe from any thread; the defaults are installed and `done` runs on the main thread.
    void SetDefaultsAsync(Defaults defaults, std::function<void(RemoteTaskStatus)> done);
    // Main thread. Fetches the document and, when it is valid, makes it the activated values
    // and caches them; `activated` tells whether any value changed.
    void FetchAndActivateAsync(std::function<void(RemoteTaskStatus, bool activated)> done);

    // Main thread: the activated value, else the registered default, else the empty string.
    RemoteConfigValue GetValue(std::string_view key) const;
    const RemoteDocument::Values& activatedValues() const { return activated_; }
    const RemoteConfigOptions& options() const { return options_; }

private:
    void LoadCache();
    void SaveCache() const;

    HttpClient& http_;
    MainThreadQueue& mainThread_;
    RemoteConfigOptions options_;
    Defaults defaults_;
    RemoteDocument::Values activated_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // read on the main thread only
};

}  // namespace engine
