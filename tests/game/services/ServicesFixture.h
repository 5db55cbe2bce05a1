#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/AnalyticsClient.h"
#include "game/core/GameState.h"
#include "game/services/OnlineServices.h"
#include "tests/engine/net/LoopbackServer.h"

namespace nokthar_test {

// Collects what is logged while it lives, one line per message.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(text_)) {
        sink_->set_pattern("%v");
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        std::erase(sinks, sink_);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(text_.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    bool Contains(const std::string& part) const {
        return text_.str().find(part) != std::string::npos;
    }

private:
    std::ostringstream text_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};

// GameState outlives runtimes; each test starts from the values a fresh process has.
inline void ResetGameState() {
    using game::GameState;
    GameState::difficulty = game::Difficulty::Normal;
    GameState::firstRun = false;
    GameState::remoteServiceReady = false;
    GameState::remoteConfigFetched = false;
    GameState::freeCoinsAdIntervalMinutes = 5;
    GameState::freeCoinsReward = 100;
    GameState::freeCoinsDesignVersion = 1;
    GameState::reviveLimit = 99;
    GameState::interstitialLoop = {true, true, true, true};
    GameState::interstitialsInFirstSession = true;
    GameState::interstitialBeforeLevel = false;
    GameState::interstitialAfterLevel = true;
    GameState::streakDailyReward = 50;
    GameState::streakWeeklyReward = 300;
    GameState::priceCharlieHospital = 300;
    GameState::priceGoodBoySchool = 300;
    GameState::priceTrickOrTreat = 300;
    GameState::priceDoubleTrouble = 300;
    GameState::pricePixel = 300;
    GameState::priceEndless = 300;
    GameState::priceWitch = 300;
    GameState::immersivePrice = 300;
    GameState::gameplayRewardsEndless = 100;
    GameState::gameplayRewardsTrickOrTreat = 100;
    GameState::adsDisabled = false;
    GameState::showNewContentButton = false;
    GameState::attPreConsentDisabled = false;
    GameState::attConsentDisabled = false;
    GameState::attPreConsentVariant = 2;
    GameState::gdprConsentVariant = 1;
}

inline std::filesystem::path FreshDataDirectory(const std::string& name) {
    auto dir = std::filesystem::path(testing::TempDir()) / ("nokthar_services_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The analytics lines written so far, as JSON.
inline std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& dataDirectory) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dataDirectory / engine::AnalyticsClient::kEventsFileName);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

inline std::vector<std::string> GameEventNames(const std::filesystem::path& dataDirectory) {
    std::vector<std::string> names;
    for (const auto& line : AnalyticsLines(dataDirectory)) {
        if (line["channel"] == "game")
            names.push_back(line["name"]);
    }
    return names;
}

}  // namespace nokthar_test
