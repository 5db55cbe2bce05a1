/*
 * Fetches a settings document, keeps the last one that parsed and tells the listeners how each
 * fetch ended. Refresh lets one request run at a time; its callback parses the body, replaces
 * values_ and hands the outcome to Complete. A failed fetch or a bad document leaves values_ as it
 * was, so GetString goes on answering from the previous document, or with the fallback before
 * there is one.
 */
#include "engine/net/RemoteSettings.h"

#include <spdlog/spdlog.h>

#include "engine/net/RemoteDocument.h"

namespace engine {

RemoteSettings::RemoteSettings(HttpClient& http, std::string url, float timeoutSeconds)
    : http_(http), url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

// A pending callback holds its own copy of the flag's pointer, so it can still read false after
// this object is gone and return before touching a member.
RemoteSettings::~RemoteSettings() {
    *alive_ = false;
}

int RemoteSettings::Subscribe(Listener listener) {
    const int token = nextToken_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void RemoteSettings::Unsubscribe(int token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void RemoteSettings::Refresh() {
    if (refreshing_)
        return;
    refreshing_ = true;
    HttpRequest request;
    request.url = url_;
    request.maxBodyBytes = RemoteDocument::kMaxBytes;
    request.timeoutSeconds = timeoutSeconds_;
    request.connectTimeoutSeconds = timeoutSeconds_;
    http_.Send(std::move(request), [this, alive = alive_](const HttpResponse& response) {
        if (!*alive)
            return;
        RemoteSettingsUpdate update;
        // Only a successful response without a status becomes 200; a failed one keeps its 0.
        update.serverResponse = response.ok() && response.status == 0 ? 200 : response.status;
        if (!response.ok()) {
            spdlog::warn("remote settings {}: {}", url_, response.error);
        } else {
            std::string error;
            if (auto values = RemoteDocument::Parse(response.body, error)) {
                update.wasUpdatedFromServer = true;
                // Compared before the move below overwrites the old values.
                update.settingsChanged = *values != values_;
                values_ = std::move(*values);
            } else {
                spdlog::error("remote settings {}: {}", url_, error);
            }
        }
        Complete(update);
    });
}

void RemoteSettings::Complete(const RemoteSettingsUpdate& update) {
    // Cleared before the listeners run, so one of them may call Refresh again.
    refreshing_ = false;
    // A copy, so a listener may unsubscribe while being told.
    auto listeners = listeners_;
    for (auto& [token, listener] : listeners)
        listener(update);
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    if (auto found = values_.find(key); found != values_.end())
        return found->second;
    return std::string(fallback);
}

}  // namespace engine
