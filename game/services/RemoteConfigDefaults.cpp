/*
 * Holds the game's default for each remote configuration key and reads keys as text or as 32-bit
 * integers. A read asks the installed online services first and uses the table directly when there
 * are none. The typed getters then go back to the table if the value is empty, unreadable or out
 * of range, so callers always get something usable. A key missing from the table falls back to an
 * empty text or 0.
 */
#include "game/services/RemoteConfigDefaults.h"

#include <cctype>
#include <charconv>
#include <limits>

#include <spdlog/spdlog.h>

#include "game/services/OnlineServices.h"

namespace game {

namespace {

engine::RemoteConfigValue RemoteValue(std::string_view key) {
    if (OnlineServices* services = OnlineServices::Find())
        return services->remoteConfig().GetValue(key);
    // Without online services the registered default takes the same path as a remote value, marked
    // with its source.
    if (const engine::RemoteDefault* fallback = RemoteConfigDefaults::GetDefault(key))
        return {engine::ToText(*fallback), engine::RemoteValueSource::Default};
    return {};
}

// The lenient reading: blanks around the number and a leading sign are accepted.
std::optional<std::int64_t> ParseInvariant(std::string_view text) {
    // The cast matters: isspace is undefined for a negative char, which bytes above 127 can be.
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // from_chars reads a leading minus but not a plus, so the plus is dropped first: " +7 "
    // becomes "7".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text. "12a" and "1.5" stop early, and a number beyond 64 bits
    // reports an error; all give no value.
    if (error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

const std::vector<RemoteConfigDefaults::Entry>& RemoteConfigDefaults::defaults() {
    using engine::RemoteDefault;
    // Numbers are stored as 64-bit integers, the very type GetIntOrDefault looks for; a default
    // stored as text counts there as 0.
    auto number = [](std::int64_t value) { return RemoteDefault(value); };
    auto text = [](const char* value) { return RemoteDefault(std::string(value)); };
    // Built on the first call and kept until the program ends, so the pointers GetDefault returns
    // stay valid.
    static const std::vector<Entry> table = {
        {"DisplayEachRuns", text("1,1,1,1")},
        {"FirstSession", number(0)},
        {"InterstitialsPosition", number(1)},
        {"FreeCoinsDesignVersion", number(1)},
        {"FreeCoinsRewardValue", number(100)},
        {"ReviveNumber", number(99)},
        {"FreeCoinsAdIntervalInMinutes", number(5)},
        {"StreakDailyReward", number(50)},
        {"StreakWeeklyReward", number(300)},
        {"UnlockPrices_Charlie_Hospital", number(300)},
        {"UnlockPrices_GoodBoy_School", number(300)},
        {"UnlockPrices_TrickOrTreat", number(300)},
        {"UnlockPrices_DoubleTrouble", number(300)},
        {"UnlockPrices_Pixel", number(300)},
        {"UnlockPrices_Endless", number(300)},
        {"UnlockPrices_Witch", number(300)},
        {"UnlockPrices_Immersive", number(300)},
        {"GameplayRewardsEndless", number(100)},
        {"GameplayRewardsTrickOrTreat", number(100)},
        {"DisableAdsOnVersion", text("")},
        {"ShowNewContentButton", number(0)},
        {"DisableATTConsentOnVersion", text("")},
        {"DisableATTConsentGLOBAL", number(0)},
        {"DisableATTPreConsentOnVersion", text("")},
        {"DisableATTPreConsentGLOBAL", number(0)},
        {"ATTPreConsentVariant", number(1)},
        {"GDPRconsentVariant", number(0)},
    };
    return table;
}

engine::RemoteConfigClient::Defaults RemoteConfigDefaults::AsServiceDefaults() {
    engine::RemoteConfigClient::Defaults service;
    for (const auto& [key, value] : defaults())
        service.emplace(key, value);
    return service;
}

const engine::RemoteDefault* RemoteConfigDefaults::GetDefault(std::string_view key) {
    for (const auto& [name, value] : defaults()) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

std::string RemoteConfigDefaults::GetStringOrDefault(std::string_view key) {
    std::string text = RemoteValue(key).StringValue();
    // An empty remote text cannot override a default: it is treated as if nothing had been set.
    if (!text.empty())
        return text;
    const engine::RemoteDefault* fallback = GetDefault(key);
    return fallback ? engine::ToText(*fallback) : std::string();
}

int RemoteConfigDefaults::GetIntOrDefault(std::string_view key) {
    const engine::RemoteConfigValue value = RemoteValue(key);
    const engine::RemoteDefault* registered = GetDefault(key);
    const auto* registeredNumber = registered ? std::get_if<std::int64_t>(registered) : nullptr;
    const int fallback = registeredNumber ? static_cast<int>(*registeredNumber) : 0;

    // The client's own reading comes first; ParseInvariant gets the raw text only when that yields
    // nothing.
    std::optional<std::int64_t> wide = value.LongValue();
    if (!wide) {
        spdlog::warn("RemoteConfig FormatException 1, string value: {}", value.StringValue());
        wide = ParseInvariant(value.StringValue());
        if (!wide) {
            spdlog::warn(
                "RemoteConfig FormatException 2 - Convert.ToInt64 from string, string value: {}",
                value.StringValue());
            return fallback;
        }
    }
    // Checked while still 64 bits wide, because the cast would change the number. 3000000000 is
    // above the limit of 2147483647 and gives the default.
    if (*wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
        spdlog::warn(
            "RemoteConfig Convert.ToInt32 (invariant culture) - OverflowException 4, string "
            "value: {}",
            value.StringValue());
        return fallback;
    }
    return static_cast<int>(*wide);
}

}  // namespace game
