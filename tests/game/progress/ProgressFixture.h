#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace nokthar_test {

// Records every PRODUCT_UNLOCKED and COINS posted while it lives.
struct MessageLog : engine::Component {
    std::vector<std::string> unlocked;
    std::vector<int> balances;
    void Awake() override {
        recorder.Keep(game::Messages::PRODUCT_UNLOCKED, unlocked);
        recorder.Keep(game::Messages::COINS, balances);
    }
    void OnDestroy() override { recorder.StopAll(); }

    testsupport::MessageRecorder recorder;
};

// A fresh run with the player's stores in a fresh data directory and the game's texts loaded.
// Relaunch() closes the stores and opens them again as the next launch of the game would.
class ProgressFixture : public ::testing::Test {
protected:
    ProgressFixture() {
        testsupport::CapturedLog::Shared();
        game::GameState::ResetToFreshLaunch();
        EXPECT_TRUE(engine::Preferences::Open(dataDir));
        runtime.emplace();
        runtime->scenes().Register({"Menu", [](engine::Scene&) {}});
        runtime->scenes().LoadSceneNow("Menu");
        messages = &engine::GameObject::Create("MessageLog").AddComponent<MessageLog>();
    }
    ~ProgressFixture() override {
        runtime.reset();
        engine::Preferences::Close();
        game::GameState::ResetToFreshLaunch();
    }

    void Relaunch() {
        engine::Preferences::Close();
        game::GameState::ResetToFreshLaunch();
        ASSERT_TRUE(engine::Preferences::Open(dataDir));
    }

    testsupport::TemporaryDataDirectory dataDirectory_{"nokthar_progress"};
    std::filesystem::path dataDir = dataDirectory_.path();
    testsupport::GameTestEnvironment environment;
    std::optional<engine::Runtime> runtime;
    MessageLog* messages = nullptr;
};

}  // namespace nokthar_test
