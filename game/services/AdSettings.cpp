/*
 * Turns the "ads" JSON object into an AdSettings, starting from the built-in values and
 * overwriting a field only when its setting is present and valid. One reader handles the top
 * level, and one more handles each of the nested "local" and "http" objects. Each reader remembers
 * the keys it was asked for, so the check for unknown keys must come after all its reads. Bad
 * input is logged and does not stop the parse; the choice of provider is settled last, once the
 * URLs are known.
 */
#include "game/services/AdSettings.h"

#include <cmath>
#include <regex>
#include <set>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

// Reads typed settings from one JSON object. An absent key silently leaves the target alone; a
// wrong one is logged and leaves it alone too.
class AdSettingsReader {
public:
    AdSettingsReader(const nlohmann::json& object, std::string where)
        : object_(object), where_(std::move(where)) {}

    // Both limits are inclusive, and the check is made on the double before it is narrowed to
    // float.
    void Number(const char* key, float& target, double lowest, double highest) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        // The type test must come first: get<double>() throws on a string or an object.
        if (!value->is_number() || !std::isfinite(value->get<double>()) ||
            value->get<double>() < lowest || value->get<double>() > highest)
            return Wrong(key, "must be a number from " + Text(lowest) + " to " + Text(highest));
        target = value->get<float>();
    }
    void Flag(const char* key, bool& target) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        if (!value->is_boolean())
            return Wrong(key, "must be true or false");
        target = value->get<bool>();
    }
    // A value that is not a string and a string outside the list end in the same error. The
    // comparison is exact, so "HTTP" does not match "http".
    void Choice(const char* key, std::string& target, std::initializer_list<const char*> allowed) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        if (value->is_string()) {
            for (const char* one : allowed) {
                if (value->get<std::string>() == one) {
                    target = one;
                    return;
                }
            }
        }
        Wrong(key, "is not one of the known values");
    }
    void Url(const char* key, std::string& target) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        if (!value->is_string())
            return Wrong(key, "must be a URL string");
        const auto url = value->get<std::string>();
        // rfind with position 0 can match only at the start, which makes it a prefix test. An
        // empty string is accepted and leaves the address unset.
        if (!url.empty() && url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
            return Wrong(key, "must start with http:// or https://");
        target = url;
    }
    void AppKey(const char* key, std::string& target) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        // Built once and reused; regex_match needs the whole string to fit, so nine digits fail as
        // well as seven.
        static const std::regex kHex8("[0-9a-f]{8}");
        if (!value->is_string() || !std::regex_match(value->get<std::string>(), kHex8))
            return Wrong(key, "must be 8 lower-case hexadecimal digits");
        target = value->get<std::string>();
    }
    void Caps(const char* key, std::map<std::string, int>& target) {
        const nlohmann::json* value = Find(key);
        if (!value)
            return;
        if (!value->is_object())
            return Wrong(key, "must be an object of placement: shows");
        // Entries are judged one by one: a bad cap is logged and skipped while the others are
        // still stored. The range is tested as long long so that a large number is rejected before
        // it is narrowed to int.
        for (const auto& [placement, shows] : value->items()) {
            if (!shows.is_number_integer() || shows.get<long long>() < 0 ||
                shows.get<long long>() > 1000000)
                Wrong(key, "\"" + placement + "\" must be a whole number of shows, 0 or more");
            else
                target[placement] = shows.get<int>();
        }
    }
    // Gives null both for an absent section and for one of the wrong type, so the caller needs a
    // single test before reading it.
    const nlohmann::json* Object(const char* key) {
        const nlohmann::json* value = Find(key);
        if (value && !value->is_object()) {
            Wrong(key, "must be an object");
            return nullptr;
        }
        return value;
    }
    void WarnUnknownKeys() const {
        for (const auto& [key, value] : object_.items()) {
            if (!known_.count(key))
                spdlog::warn("{}: unknown setting \"{}\" ignored", where_, key);
        }
    }

private:
    // Shortens the six decimals of to_string for messages: 0.1 gives "0.100000" and then "0.1";
    // 600 gives "600.000000", then "600." and then "600". The decimal point stops the trimming, so
    // the zeros of 600 itself survive.
    static std::string Text(double number) {
        std::string text = std::to_string(number);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        return text;
    }
    const nlohmann::json* Find(const char* key) {
        // Recorded before the lookup, so a key with a wrong value is reported once as wrong and
        // not again as unknown.
        known_.insert(key);
        auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }
    void Wrong(const char* key, const std::string& what) {
        spdlog::error("{}: \"{}\" {}; using the built-in value", where_, key, what);
    }

    // A reference, not a copy: the JSON must outlive the reader, and pointers returned by Find
    // point into it.
    const nlohmann::json& object_;
    std::string where_;
    std::set<std::string, std::less<>> known_;
};

constexpr double kLongestAdSeconds = 600.0;  ///< [s]

}  // namespace

AdSettings AdSettings::Parse(const nlohmann::json& ads, const std::string& file) {
    AdSettings settings;
    if (!ads.is_object()) {
        spdlog::error("{}: \"ads\" must be an object; using the built-in values", file);
        return settings;
    }
    AdSettingsReader reader(ads, file + ": ads");
    reader.Choice("provider", settings.provider, {"local", "http"});
    reader.Flag("privacyRegulationApplies", settings.privacyRegulationApplies);
    reader.AppKey("mediationAppKey", settings.mediationAppKey);
    if (const nlohmann::json* local = reader.Object("local")) {
        AdSettingsReader in(*local, file + ": ads.local");
        LocalAdSettings& l = settings.local;
        in.Number("fillRate", l.fillRate, 0.0, 1.0);
        in.Number("latencySeconds", l.latencySeconds, 0.0, kLongestAdSeconds);
        in.Number("failureRate", l.failureRate, 0.0, 1.0);
        in.Number("interstitialSeconds", l.interstitialSeconds, 0.0, kLongestAdSeconds);
        in.Number("rewardedSeconds", l.rewardedSeconds, 0.0, kLongestAdSeconds);
        // Retry pauses start at 0.1 rather than 0, so a load that keeps failing cannot be repeated
        // without a pause.
        in.Number("retrySeconds", l.retrySeconds, 0.1, kLongestAdSeconds);
        in.Caps("placementCaps", l.placementCaps);
        in.WarnUnknownKeys();
    }
    if (const nlohmann::json* http = reader.Object("http")) {
        AdSettingsReader in(*http, file + ": ads.http");
        HttpAdSettings& h = settings.http;
        in.Url("decisionUrl", h.decisionUrl);
        in.Url("impressionUrl", h.impressionUrl);
        in.Number("timeoutSeconds", h.timeoutSeconds, 0.1, 60.0);
        in.Number("rewardedRetrySeconds", h.rewardedRetrySeconds, 0.1, kLongestAdSeconds);
        in.WarnUnknownKeys();
    }
    reader.WarnUnknownKeys();
    // Must follow the "http" section. A rejected decisionUrl also ends up here, since its built-in
    // value is empty. The impression address is not required.
    if (settings.provider == "http" && settings.http.decisionUrl.empty()) {
        spdlog::error("{}: ads.provider \"http\" needs ads.http.decisionUrl; using the local ads",
                      file);
        settings.provider = "local";
    }
    return settings;
}

}  // namespace game
