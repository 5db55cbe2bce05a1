#include "game/services/Settings.h"

#include <fstream>
#include <set>
#include <string_view>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace game {

namespace {

bool HasScheme(const std::string& url, std::initializer_list<std::string_view> schemes) {
    for (std::string_view scheme : schemes) {
        if (url.rfind(scheme, 0) == 0 && url.size() > scheme.size())
            return true;
    }
    return false;
}

// Reads one key, leaving `target` at its built-in value when the key is absent or wrong.
class SettingsReader {
public:
    SettingsReader(const nlohmann::json& document, std::string file)
        : document_(document), file_(std::move(file)) {}

    void Url(const char* key, std::string& target, std::initializer_list<std::string_view> schemes,
             const char* schemesText) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        if (!value->is_string())
            return Wrong(key, "must be a URL string");
        const auto url = value->get<std::string>();
        if (!url.empty() && !HasScheme(url, schemes))
            return Wrong(key, std::string("must start with ") + schemesText);
        target = url;
    }
    void PositiveSeconds(const char* key, float& target) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        if (!value->is_number() || value->get<double>() <= 0.0)
            return Wrong(key, "must be a number of seconds above 0");
        target = value->get<float>();
    }
    void PositiveCount(const char* key, std::size_t& target) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        if (!value->is_number_integer() || value->get<long long>() <= 0)
            return Wrong(key, "must be a whole number above 0");
        target = value->get<std::size_t>();
    }
    void WarnUnknownKeys() const {
        for (const auto& [key, value] : document_.items()) {
            if (!known_.count(key))
                spdlog::warn("{}: unknown setting \"{}\" ignored", file_, key);
        }
    }

private:
    const nlohmann::json* Find(const char* key) {
        known_.insert(key);
        auto found = document_.find(key);
        return found == document_.end() ? nullptr : &*found;
    }
    void Wrong(const char* key, const std::string& what) {
        spdlog::error("{}: \"{}\" {}; using the built-in value", file_, key, what);
    }

    const nlohmann::json& document_;
    std::string file_;
    std::set<std::string, std::less<>> known_;
};

// The settings are a few lines; a far larger file is the wrong one and is not read.
constexpr std::uintmax_t kMaxSettingsFileBytes = 1u << 20;  ///< [bytes]

}  // namespace

Settings Settings::Defaults(const std::filesystem::path& contentDirectory) {
    Settings settings;
    const auto config = std::filesystem::absolute(contentDirectory) / "config";
    settings.remoteConfigUrl = "file://" + (config / "remote_config.json").string();
    settings.remoteSettingsUrl = "file://" + (config / "remote_settings.json").string();
    return settings;
}

Settings Settings::Load(const std::filesystem::path& dataDirectory,
                        const std::filesystem::path& contentDirectory) {
    Settings settings = Defaults(contentDirectory);
    const auto path = dataDirectory / kFileName;
    std::ifstream in(path);
    if (!in)
        return settings;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size > kMaxSettingsFileBytes) {
        spdlog::error(
            "{}: the file is {} bytes, more than the {} it may have; using the built-in "
            "settings",
            path.string(), size, kMaxSettingsFileBytes);
        return settings;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        spdlog::error("{}: {}; using the built-in settings", path.string(), error.what());
        return settings;
    }
    if (!document.is_object()) {
        spdlog::error("{}: expected a JSON object, found {}; using the built-in settings",
                      path.string(), document.type_name());
        return settings;
    }
    SettingsReader read(document, path.string());
    read.Url("remoteConfigUrl", settings.remoteConfigUrl, {"file://", "http://", "https://"},
             "file://, http:// or https://");
    read.Url("remoteSettingsUrl", settings.remoteSettingsUrl, {"file://", "http://", "https://"},
             "file://, http:// or https://");
    read.PositiveSeconds("remoteConfigFetchTimeoutSeconds",
                         settings.remoteConfigFetchTimeoutSeconds);
    read.Url("analyticsCollectorUrl", settings.analyticsCollectorUrl, {"http://", "https://"},
             "http:// or https://");
    read.PositiveCount("analyticsBatchSize", settings.analyticsBatchSize);
    read.PositiveSeconds("analyticsUploadIntervalSeconds", settings.analyticsUploadIntervalSeconds);
    read.WarnUnknownKeys();
    return settings;
}

}  // namespace game
