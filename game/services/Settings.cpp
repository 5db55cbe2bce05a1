/*
 * Builds the online-service settings in two layers: Defaults fills in the file URLs of the shipped
 * documents, then Load overwrites single fields with what settings.json holds. A missing,
 * unreadable or malformed file leaves the defaults whole, while a bad value costs only its own
 * key. SettingsReader does the checks and remembers each key asked for, so that WarnUnknownKeys,
 * called after the last read, can report the rest.
 */
#include "game/services/Settings.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/core/BoundedFile.h"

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
    // The document is kept by reference and Find returns pointers into it, so it must outlive the
    // reader.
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
        // An empty string passes without a scheme and replaces the default, which lets the file
        // clear a URL; leaving the key out keeps the default.
        if (!url.empty() && !HasScheme(url, schemes))
            return Wrong(key, std::string("must start with ") + schemesText);
        target = url;
    }
    // A number of seconds within [lowest, highest]; one outside is brought to the nearer end,
    // so a typo can neither turn a time-out off nor make the boot wait for ever.
    void Seconds(const char* key, float& target, double lowest, double highest) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        // Zero and negative numbers are refused before the clamp: with a range of 0.1 to 60, 0.05
        // becomes 0.1 and 120 becomes 60, but 0 keeps the built-in value.
        if (!value->is_number() || !std::isfinite(value->get<double>()) ||
            value->get<double>() <= 0.0)
            return Wrong(key, "must be a number of seconds above 0");
        const double seconds = value->get<double>();
        const double clamped = std::clamp(seconds, lowest, highest);
        if (clamped != seconds)
            spdlog::warn("{}: \"{}\" of {} s is outside {}..{} s; using {} s", file_, key, seconds,
                         lowest, highest, clamped);
        target = static_cast<float>(clamped);
    }
    void PositiveCount(const char* key, std::size_t& target) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        // A JSON number with a decimal point is not an integer here, so 50.0 is refused just like
        // 0 and -5.
        if (!value->is_number_integer() || value->get<long long>() <= 0)
            return Wrong(key, "must be a whole number above 0");
        target = value->get<std::size_t>();
    }
    // Returns the value whatever its JSON type, or null when absent; going through Find is what
    // marks the key as known.
    const nlohmann::json* Object(const char* key) { return Find(key); }
    void WarnUnknownKeys() const {
        // Must follow the reads, since a key not yet asked for counts as unknown. A misspelt
        // "analyticsBatchsize" is reported here while the default batch size stays.
        for (const auto& [key, value] : document_.items()) {
            if (!known_.count(key))
                spdlog::warn("{}: unknown setting \"{}\" ignored", file_, key);
        }
    }

private:
    const nlohmann::json* Find(const char* key) {
        // Recorded before the lookup, so the set holds each key the game understands. A key
        // holding JSON null is found, and the typed readers report it as wrong rather than absent.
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
constexpr std::size_t kMaxSettingsFileBytes = 1u << 20;  ///< [bytes]
// A fetch shorter than this cannot even connect; the boot waits as long as the fetch at most.
constexpr double kShortestFetchTimeoutSeconds = 0.1;      ///< [s]
constexpr double kLongestFetchTimeoutSeconds = 60.0;      ///< [s]
constexpr double kShortestUploadIntervalSeconds = 1.0;    ///< [s]
constexpr double kLongestUploadIntervalSeconds = 3600.0;  ///< [s]

}  // namespace

Settings Settings::Defaults(const std::filesystem::path& contentDirectory) {
    Settings settings;
    const auto config = std::filesystem::absolute(contentDirectory) / "config";
    settings.remoteConfigUrl = "file://" + (config / "remote_config.json").string();
    settings.remoteSettingsUrl = "file://" + (config / "remote_settings.json").string();
    settings.contentPacksUrl =
        "file://" + (std::filesystem::absolute(contentDirectory) / "packs").string();
    return settings;
}

Settings Settings::Load(const std::filesystem::path& dataDirectory,
                        const std::filesystem::path& contentDirectory) {
    Settings settings = Defaults(contentDirectory);
    const auto path = dataDirectory / kFileName;
    const engine::BoundedFile::Read read =
        engine::BoundedFile::ReadAll(path, kMaxSettingsFileBytes);
    // Having no file is a normal case and is not logged; a file that exists but yields no contents
    // is.
    if (read.missing)
        return settings;
    if (!read.contents) {
        spdlog::error("{}: {}; using the built-in settings", path.string(), read.error);
        return settings;
    }
    nlohmann::json document;
    try {
        // parse throws on a syntax error, and an empty file is one.
        document = nlohmann::json::parse(*read.contents);
    } catch (const nlohmann::json::exception& error) {
        spdlog::error("{}: {}; using the built-in settings", path.string(), error.what());
        return settings;
    }
    // Valid JSON can still be an array or a bare number, which has no keys to look up.
    if (!document.is_object()) {
        spdlog::error("{}: expected a JSON object, found {}; using the built-in settings",
                      path.string(), document.type_name());
        return settings;
    }
    SettingsReader reader(document, path.string());
    reader.Url("remoteConfigUrl", settings.remoteConfigUrl, {"file://", "http://", "https://"},
               "file://, http:// or https://");
    reader.Url("remoteSettingsUrl", settings.remoteSettingsUrl, {"file://", "http://", "https://"},
               "file://, http:// or https://");
    reader.Seconds("remoteConfigFetchTimeoutSeconds", settings.remoteConfigFetchTimeoutSeconds,
                   kShortestFetchTimeoutSeconds, kLongestFetchTimeoutSeconds);
    reader.Url("analyticsCollectorUrl", settings.analyticsCollectorUrl, {"http://", "https://"},
               "http:// or https://");
    reader.PositiveCount("analyticsBatchSize", settings.analyticsBatchSize);
    reader.Seconds("analyticsUploadIntervalSeconds", settings.analyticsUploadIntervalSeconds,
                   kShortestUploadIntervalSeconds, kLongestUploadIntervalSeconds);
    reader.Url("contentPacksUrl", settings.contentPacksUrl, {"file://", "http://", "https://"},
               "file://, http:// or https://");
    reader.Url("gameServicesUrl", settings.gameServicesUrl, {"http://", "https://"},
               "http:// or https://");
    // The ads block has its own parser; WarnUnknownKeys does not look inside it.
    if (const nlohmann::json* ads = reader.Object("ads"))
        settings.ads = AdSettings::Parse(*ads, path.string());
    for (auto [key, target] : {std::pair{"privacyPolicyUrl", &settings.privacyPolicyUrl},
                               std::pair{"firstAdsOptOutUrl", &settings.firstAdsOptOutUrl},
                               std::pair{"secondAdsOptOutUrl", &settings.secondAdsOptOutUrl},
                               std::pair{"projectPageUrl", &settings.projectPageUrl},
                               std::pair{"fanpageUrl", &settings.fanpageUrl},
                               std::pair{"vkPageUrl", &settings.vkPageUrl}})
        reader.Url(key, *target, {"http://", "https://"}, "http:// or https://");
    reader.WarnUnknownKeys();
    return settings;
}

}  // namespace game
