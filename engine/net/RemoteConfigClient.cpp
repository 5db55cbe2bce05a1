#include "engine/net/RemoteConfigClient.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/net/AtomicFile.h"

namespace engine {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "available";
        case DependencyStatus::UnavailableNotConfigured:
            return "unavailable (no URL configured)";
        case DependencyStatus::UnavailableUnreachable:
            return "unavailable (URL unreachable)";
    }
    return "unknown";
}

const char* ToString(RemoteTaskStatus status) {
    switch (status) {
        case RemoteTaskStatus::RanToCompletion:
            return "ran to completion";
        case RemoteTaskStatus::Faulted:
            return "faulted";
        case RemoteTaskStatus::Canceled:
            return "canceled";
    }
    return "unknown";
}

RemoteConfigClient::RemoteConfigClient(HttpClient& http, MainThreadQueue& mainThread,
                                       RemoteConfigOptions options)
    : http_(http), mainThread_(mainThread), options_(std::move(options)) {
    LoadCache();
}

RemoteConfigClient::~RemoteConfigClient() {
    *alive_ = false;
}

void RemoteConfigClient::CheckDependencies(std::function<void(DependencyStatus)> done) {
    if (options_.url.empty()) {
        done(DependencyStatus::UnavailableNotConfigured);
        return;
    }
    HttpRequest probe;
    probe.method = HttpMethod::Probe;
    probe.url = options_.url;
    probe.timeoutSeconds = options_.checkTimeoutSeconds;
    probe.connectTimeoutSeconds = options_.checkTimeoutSeconds;
    probe.delivery = HttpDelivery::IoThread;
    const std::string url = options_.url;
    http_.Send(std::move(probe), [done = std::move(done), url](const HttpResponse& response) {
        // A server that takes the connection is there, whatever it later answers.
        if (response.ok()) {
            done(DependencyStatus::Available);
        } else {
            spdlog::warn("remote configuration {} not reachable: {}", url, response.error);
            done(DependencyStatus::UnavailableUnreachable);
        }
    });
}

void RemoteConfigClient::SetDefaultsAsync(Defaults defaults,
                                          std::function<void(RemoteTaskStatus)> done) {
    mainThread_.Post(
        [this, alive = alive_, defaults = std::move(defaults), done = std::move(done)]() mutable {
            if (!*alive) {
                if (done)
                    done(RemoteTaskStatus::Canceled);
                return;
            }
            defaults_ = std::move(defaults);
            if (done)
                done(RemoteTaskStatus::RanToCompletion);
        });
}

void RemoteConfigClient::FetchAndActivateAsync(std::function<void(RemoteTaskStatus, bool)> done) {
    HttpRequest request;
    request.url = options_.url;
    request.maxBodyBytes = RemoteDocument::kMaxBytes;
    request.timeoutSeconds = options_.fetchTimeoutSeconds;
    request.connectTimeoutSeconds = options_.fetchTimeoutSeconds;
    http_.Send(std::move(request),
               [this, alive = alive_, done = std::move(done)](const HttpResponse& response) {
                   if (!*alive)
                       return;
                   if (!response.ok()) {
                       spdlog::warn("remote configuration fetch from {} failed: {}", options_.url,
                                    response.error);
                       done(RemoteTaskStatus::Faulted, false);
                       return;
                   }
                   std::string error;
                   auto values = RemoteDocument::Parse(response.body, error);
                   if (!values) {
                       spdlog::error("remote configuration {}: {}", options_.url, error);
                       done(RemoteTaskStatus::Faulted, false);
                       return;
                   }
                   const bool changed = *values != activated_;
                   activated_ = std::move(*values);
                   if (changed)
                       SaveCache();
                   done(RemoteTaskStatus::RanToCompletion, changed);
               });
}

RemoteConfigValue RemoteConfigClient::GetValue(std::string_view key) const {
    if (auto found = activated_.find(key); found != activated_.end())
        return {found->second, RemoteValueSource::Remote};
    if (auto found = defaults_.find(key); found != defaults_.end())
        return {ToText(found->second), RemoteValueSource::Default};
    return {};
}

void RemoteConfigClient::LoadCache() {
    if (options_.cacheFile.empty())
        return;
    auto text = AtomicFile::Read(options_.cacheFile, RemoteDocument::kMaxBytes);
    if (!text)
        return;
    std::string error;
    auto values = RemoteDocument::Parse(*text, error);
    if (!values) {
        spdlog::error("{}: {}", options_.cacheFile.string(), error);
        AtomicFile::KeepAside(options_.cacheFile);
        return;
    }
    activated_ = std::move(*values);
}

void RemoteConfigClient::SaveCache() const {
    if (options_.cacheFile.empty())
        return;
    std::string error;
    if (!AtomicFile::Write(options_.cacheFile, RemoteDocument::Serialize(activated_), &error))
        spdlog::warn("remote configuration cache not saved: {}", error);
}

}  // namespace engine
