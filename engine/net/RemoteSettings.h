#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/RemoteDocument.h"

namespace engine {

struct RemoteSettingsUpdate {
    bool wasUpdatedFromServer = false;
    bool settingsChanged = false;
    int serverResponse = 0;  // HTTP status; 200 for a file:// document that was read; 0 = no answer
};

// The engine's own small key -> value settings document, fetched once per launch. Listeners
// hear "completed" on the main thread whatever the outcome.
class RemoteSettings {
public:
    using Listener = std::function<void(const RemoteSettingsUpdate&)>;

    RemoteSettings(HttpClient& http, std::string url, float timeoutSeconds);
    RemoteSettings(const RemoteSettings&) = delete;
    RemoteSettings& operator=(const RemoteSettings&) = delete;
    ~RemoteSettings();

    int Subscribe(Listener listener);
    void Unsubscribe(int token);
    // Starts a fetch; with no URL configured "completed" still arrives, with response 0.
    void Refresh();
    bool refreshing() const { return refreshing_; }

    std::string GetString(std::string_view key, std::string_view fallback) const;

private:
    void Complete(const RemoteSettingsUpdate& update);

    HttpClient& http_;
    std::string url_;
    float timeoutSeconds_;  ///< whole fetch [s]
    RemoteDocument::Values values_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
    bool refreshing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
