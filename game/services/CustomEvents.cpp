/*
 * Turns what happens in the game into named analytics events with text and number parameters. Most
 * events go through Send, which drops them when ReadyAnalytics finds no client to use.
 * LogMenuSelectedChapterChanged asks ReadyAnalytics itself, because it may raise its once-per-run
 * flag only if the event was really handed over. LevelLoaded also sends one event on the engine's
 * channel, for which the remote configuration need not be initialised.
 */
#include "game/services/CustomEvents.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/net/AnalyticsClient.h"
#include "game/services/OnlineServices.h"
#include "game/services/RemoteConfigInit.h"

namespace game {

namespace {

using engine::AnalyticsClient;
using engine::AnalyticsParameter;
using Parameters = std::vector<AnalyticsParameter>;

// Null while events are to be dropped.
AnalyticsClient* ReadyAnalytics() {
    // Both conditions are looked up afresh on each call and nothing is cached, so events begin to
    // flow as soon as the configuration is initialised and the services exist.
    if (!RemoteConfigInit::IsInitialized())
        return nullptr;
    OnlineServices* services = OnlineServices::Find();
    return services ? &services->analytics() : nullptr;
}

// The caller is not told about a dropped event; code that depends on the outcome has to ask
// ReadyAnalytics itself.
void Send(std::string_view name, const Parameters& parameters = {}) {
    if (AnalyticsClient* analytics = ReadyAnalytics())
        analytics->LogEvent(name, parameters);
}

// The view is copied into a string, so the parameter does not depend on the caller's buffer.
AnalyticsParameter Text(const char* name, std::string_view value) {
    return {name, std::string(value)};
}
AnalyticsParameter Number(const char* name, std::int64_t value) {
    return {name, value};
}

// The four parameters shared by level_start and level_end. Building them in one place keeps the
// keys of both events equal, so a start and an end can be compared.
Parameters Round(Level location, Enemy opponent, Mode mode, Difficulty difficulty) {
    return {Text("location", ToString(location)), Text("opponent", ToString(opponent)),
            Text("mode", ToString(mode)), Text("difficulty", ToString(difficulty))};
}

}  // namespace

bool& CustomEvents::MenuChapterFlag() {
    // Per run: a fresh runtime is a fresh process as far as this flag knows.
    static bool flag = false;
    static std::uint64_t generation = 0;
    // With the flag raised in generation 1, the first call in generation 2 sees the mismatch,
    // stores 2 and lowers the flag; later calls in that run leave it alone.
    if (generation != engine::Runtime::generation()) {
        generation = engine::Runtime::generation();
        flag = false;
    }
    return flag;
}

// Even this query can lower a flag left by an earlier runtime, since it goes through
// MenuChapterFlag.
bool CustomEvents::alreadyLoggedMenuSelectedChapterChanged() {
    return MenuChapterFlag();
}

void CustomEvents::LogEvent(std::string_view name) {
    Send(name);
}

void CustomEvents::LogLevelStart(Level location, Enemy opponent, Mode mode, Difficulty difficulty,
                                 bool expertMode) {
    Parameters parameters = Round(location, opponent, mode, difficulty);
    parameters.push_back(Number("expert mode", expertMode ? 1 : 0));
    Send("level_start", parameters);
}

// Sends the parameters of level_start plus "result": six in all, with expert mode as the number 1
// or 0.
void CustomEvents::LogLevelFinished(Level location, Enemy opponent, Mode mode,
                                    Difficulty difficulty, GameFinishedResult result,
                                    bool expertMode) {
    Parameters parameters = Round(location, opponent, mode, difficulty);
    parameters.push_back(Text("result", ToString(result)));
    parameters.push_back(Number("expert mode", expertMode ? 1 : 0));
    Send("level_end", parameters);
}

void CustomEvents::LogEarnVirtualCurrency(std::int64_t amount, VirtualCurrencySource source) {
    Send(AnalyticsClient::kEventEarnVirtualCurrency,
         {Text(AnalyticsClient::kParameterVirtualCurrencyName, kCoins),
          Number(AnalyticsClient::kParameterValue, amount), Text("source", ToString(source))});
}

// The amount is passed on unchanged, and unlike an earning a spend carries no "source".
void CustomEvents::LogSpendVirtualCurrency(std::int64_t amount) {
    Send(AnalyticsClient::kEventSpendVirtualCurrency,
         {Text(AnalyticsClient::kParameterVirtualCurrencyName, kCoins),
          Number(AnalyticsClient::kParameterValue, amount)});
}

void CustomEvents::LogMenuSelectedChapterChanged() {
    // This must stay a reference: the assignment at the end has to reach the static flag, not a
    // copy.
    bool& alreadyLogged = MenuChapterFlag();
    if (alreadyLogged)
        return;
    AnalyticsClient* analytics = ReadyAnalytics();
    if (!analytics)
        return;  // not ready: the flag stays down for a later page
    analytics->LogEvent("menu_selected_chapter_changed");
    alreadyLogged = true;
}

void CustomEvents::SendEventRewardedAdShown(RewardedAd placement) {
    Send("REWARDED_AD_SHOWN", {Text("source", ToString(placement))});
}

void CustomEvents::SendEventRateMeError(std::string_view error) {
    Send("RateMeError", {Text("error", error)});
}

void CustomEvents::LevelLoaded() {
    engine::Scene* active = engine::Runtime::Current().scenes().GetActiveScene();
    // Without an active scene the name is empty, and both events are still attempted.
    const std::string name = active ? active->name() : std::string();
    if (OnlineServices* services = OnlineServices::Find()) {
        services->analytics().LogEvent("Scene loaded", {Text("Scene name", name)},
                                       AnalyticsClient::kEngineChannel);
    }
    // The scene name is part of the event name, so a scene called "Menu" gives
    // "scene_loaded_Menu", and each scene counts as an event of its own.
    Send("scene_loaded_" + name);
}

}  // namespace game
