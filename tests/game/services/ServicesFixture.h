#pragma once

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <mutex>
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

// One sink for the whole test program, added before main so that no I/O thread can be logging
// while the logger's sink list changes; reads take the sink's own lock.
class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    static CaptureSink& Shared() {
        static auto sink = [] {
            auto made = std::make_shared<CaptureSink>();
            spdlog::default_logger()->sinks().push_back(made);
            return made;
        }();
        return *sink;
    }
    std::size_t Size() {
        std::lock_guard lock(mutex_);
        return text_.size();
    }
    std::string TextFrom(std::size_t offset) {
        std::lock_guard lock(mutex_);
        return offset < text_.size() ? text_.substr(offset) : std::string();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        text_.append(message.payload.data(), message.payload.size());
        text_ += '\n';
    }
    void flush_() override {}

private:
    std::string text_;
};

// What was logged since it was made.
class LogCapture {
public:
    LogCapture() : start_(CaptureSink::Shared().Size()) {}
    bool Contains(const std::string& part) const {
        return CaptureSink::Shared().TextFrom(start_).find(part) != std::string::npos;
    }

private:
    std::size_t start_;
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
    return FreshTestDirectory("nokthar_services_" + name);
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
