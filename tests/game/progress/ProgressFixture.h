#pragma once

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"

namespace nokthar_test {

// A directory of its own for each test case and process.
inline std::filesystem::path FreshProgressDirectory() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = "nokthar_progress_" + std::string(test->test_suite_name()) + "." +
                             test->name() + "_" + std::to_string(::getpid());
    auto dir = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The caches of GameState that a fresh process starts without.
inline void ForgetProgressCaches() {
    using game::GameState;
    for (auto* flag :
         {&GameState::charlieUnlocked, &GameState::hospitalUnlocked, &GameState::schoolUnlocked,
          &GameState::endlessUnlocked, &GameState::trickOrTreatUnlocked,
          &GameState::doubleTroubleUnlocked, &GameState::dogUnlocked, &GameState::pixelUnlocked,
          &GameState::charlieHospitalUnlocked, &GameState::goodBoySchoolUnlocked,
          &GameState::witchUnlocked, &GameState::immersiveUnlocked})
        flag->reset();
    GameState::lastWinDay.reset();
    GameState::firstRun = false;
    GameState::mode = game::Mode::STANDARD;
    GameState::difficulty = game::Difficulty::Normal;
    GameState::enemy = game::Enemy::Krasue;
    GameState::level = game::Level::Mansion;
    GameState::lastPlayedStoreItem.reset();
    GameState::bagsCollected = 0;
    GameState::pumpkinMultiplier = 1;
    GameState::roundTime = 0.0f;
    GameState::freeCoinsReward = 100;
    GameState::immersivePrice = 300;
    GameState::gameplayRewardsEndless = 100;
    GameState::gameplayRewardsTrickOrTreat = 100;
    GameState::interstitialDueThisRun = true;
}

// Everything logged, for the cases that check what the player's log says.
class LogSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    static LogSink& Shared() {
        static auto sink = [] {
            auto made = std::make_shared<LogSink>();
            spdlog::default_logger()->sinks().push_back(made);
            return made;
        }();
        return *sink;
    }
    std::string Text() {
        std::lock_guard lock(mutex_);
        return text_;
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

// Records every PRODUCT_UNLOCKED and COINS posted while it lives.
struct MessageLog : engine::Component {
    std::vector<std::string> unlocked;
    std::vector<int> balances;
    void Awake() override {
        game::Messenger::addObserver(game::Messages::PRODUCT_UNLOCKED, this,
                                     &MessageLog::OnUnlocked);
        game::Messenger::addObserver(game::Messages::COINS, this, &MessageLog::OnCoins);
    }
    void OnDestroy() override {
        game::Messenger::removeObserver(game::Messages::PRODUCT_UNLOCKED, this,
                                        &MessageLog::OnUnlocked);
        game::Messenger::removeObserver(game::Messages::COINS, this, &MessageLog::OnCoins);
    }
    void OnUnlocked(const std::string& product) { unlocked.push_back(product); }
    void OnCoins(int balance) { balances.push_back(balance); }
};

// A fresh run with the player's stores in a fresh data directory and the game's texts loaded.
// Relaunch() closes the stores and opens them again as the next launch of the game would.
class ProgressFixture : public ::testing::Test {
protected:
    ProgressFixture() : dataDir(FreshProgressDirectory()) {
        LogSink::Shared();
        ForgetProgressCaches();
        EXPECT_TRUE(engine::Preferences::Open(dataDir));
        engine::Localization::Instance().Load(std::filesystem::path(NOKTHAR_CONTENT_DIR) /
                                              "localization");
        runtime.emplace();
        runtime->scenes().Register({"Menu", [](engine::Scene&) {}});
        runtime->scenes().LoadSceneNow("Menu");
        messages = &engine::GameObject::Create("MessageLog").AddComponent<MessageLog>();
    }
    ~ProgressFixture() override {
        runtime.reset();
        engine::Preferences::Close();
        ForgetProgressCaches();
    }

    void Relaunch() {
        engine::Preferences::Close();
        ForgetProgressCaches();
        ASSERT_TRUE(engine::Preferences::Open(dataDir));
    }

    std::filesystem::path dataDir;
    std::optional<engine::Runtime> runtime;
    MessageLog* messages = nullptr;
};

}  // namespace nokthar_test
