#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/net/AnalyticsClient.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInputSystem.h"
#include "game/core/GameState.h"
#include "game/core/MessageTableRegistry.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/death/PauseManager.h"
#include "game/death/PauseMenuLayout.h"
#include "game/death/ReviveManager.h"
#include "game/death/ReviveWindowLayout.h"
#include "game/round/PauseRelay.h"
#include "game/scenes/GameOverScene.h"
#include "game/scenes/ResultScenes.h"
#include "game/services/OnlineServices.h"
#include "game/services/RemoteConfigInit.h"
#include "tests/game/results/ResultsFixture.h"

namespace nokthar_test {

// What the round posted on the bus, in order, by name.
struct BusLog {
    std::vector<std::string> posts;

    void Listen() {
        using game::Messages;
        using game::Messenger;
        Messenger::addObserver(Messages::CLOSE_WINDOW, this, &BusLog::OnCloseWindow);
        Messenger::addObserver(Messages::PAUSE_GAME, this, &BusLog::OnPauseGame);
        Messenger::addObserver(Messages::UNPAUSE_GAME, this, &BusLog::OnUnpauseGame);
        Messenger::addObserver(Messages::INPUT_ON, this, &BusLog::OnInputOn);
        Messenger::addObserver(Messages::INPUT_OFF, this, &BusLog::OnInputOff);
        Messenger::addObserver(Messages::REVIVE, this, &BusLog::OnRevive);
        Messenger::addObserver(Messages::ACHIEVEMENT_SO_CLOSE, this, &BusLog::OnSoClose);
        Messenger::addObserver(Messages::COINS, this, &BusLog::OnCoins);
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(posts.begin(), posts.end(), name));
    }

    void OnCloseWindow() { posts.push_back("CLOSE_WINDOW"); }
    void OnPauseGame() { posts.push_back("PAUSE_GAME"); }
    void OnUnpauseGame() { posts.push_back("UNPAUSE_GAME"); }
    void OnInputOn() { posts.push_back("INPUT_ON"); }
    void OnInputOff() { posts.push_back("INPUT_OFF"); }
    void OnRevive() { posts.push_back("REVIVE"); }
    void OnSoClose() { posts.push_back("ACHIEVEMENT_SO_CLOSE"); }
    void OnCoins(int balance) { posts.push_back("COINS " + std::to_string(balance)); }
};

// A level scene as the round holds it for pausing and dying: the player with the first-person
// components and the pause relay, the pause menu with its button, and the revive window. The
// scene flow after it is the real one: "PostGameAd" leads to "Over" or "MenuLoader". Input comes
// from the default bindings, fed as keys, pad buttons and fingers.
class DeathFixture : public ResultsFixture {
protected:
    DeathFixture() {
        game::GameState::reviveLimit = 99;
        game::GameState::adsDisabled = false;
        game::GameState::soundVolume.reset();
        game::GameState::lookSensitivity.reset();
        game::GameState::quitToMenu = false;
        game::GameState::exitedThroughDoor = false;
        engine::Application::SetScreenSize(1920, 1080);
        runtime->AddSystem(std::make_unique<engine::InputSystem>());
        engine::UiInputSystem::Install(*runtime);
        ads = &runtime->AddSystem(std::make_unique<FakeAds>());
        using game::MyScenes;
        runtime->scenes().Register(
            {MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL, game::BuildPostGameAdStandIn});
        runtime->scenes().Register({MyScenes::GAME_OVER, game::BuildGameOverScene});
        runtime->scenes().Register({MyScenes::MENU_LOADER, nullptr});
        runtime->scenes().Register({MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL, nullptr});
        bus.Listen();
    }
    ~DeathFixture() override {
        game::MessageTableRegistry::clearAllTables();
        game::GameState::reviveLimit = 99;
    }

    // The analytics service running for real, with this remote configuration.
    void EnableServices(const std::string& remoteConfig = "{}") {
        game::GameState::remoteServiceReady = false;
        game::GameState::remoteConfigFetched = false;
        std::ofstream(dataDir / "config.json") << remoteConfig;
        game::Settings settings = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
        settings.remoteConfigUrl = "file://" + (dataDir / "config.json").string();
        game::OnlineServices::Install(*runtime, dataDir, settings);
        engine::GameObject::Create("RemoteConfig").AddComponent<game::RemoteConfigInit>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!game::GameState::remoteConfigFetched &&
               std::chrono::steady_clock::now() < deadline) {
            runtime->StepFixed();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(game::GameState::remoteConfigFetched);
    }

    // Loads the level (again); `extra` adds whatever the case needs to its build.
    void LoadLevel(std::function<void()> extra = {}) {
        levelExtra_ = std::move(extra);
        if (!levelRegistered_) {
            runtime->scenes().Register({"Mansion", [this](engine::Scene&) {
                                            engine::GameObject::Create("Cleaner")
                                                .AddComponent<game::MessageTablesCleaner>();
                                            BuildPlayer();
                                            pause = &game::PauseMenuLayout::Build();
                                            revive = &game::ReviveWindowLayout::Build();
                                            if (levelExtra_)
                                                levelExtra_();
                                        }});
            levelRegistered_ = true;
        }
        runtime->scenes().LoadSceneNow("Mansion");
        // A level left behind empties the bus as it goes; the log listens again (once).
        bus.Listen();
        runtime->StepFrames(2);
    }

    void BuildPlayer() {
        engine::GameObject& root = engine::GameObject::Create("Player");
        root.SetTag("Player");
        handler = &root.AddComponent<engine::FirstPersonEventHandler>();
        playerInput = &root.AddComponent<engine::FirstPersonInput>();
        controller = &root.AddComponent<engine::FirstPersonController>();
        root.AddComponent<game::PauseRelay>();
        engine::GameObject::Create("Heart", &root).SetTag("Heart");
        engine::GameObject& eyes = engine::GameObject::Create("MainCamera", &root);
        eyes.SetTag("MainCamera");
        eyes.AddComponent<engine::Camera>();
    }

    // One press and release of a key, a frame each.
    void Press(engine::Key key) {
        engine::Input::QueueKey(key, true);
        runtime->StepFrames(1);
        engine::Input::QueueKey(key, false);
        runtime->StepFrames(1);
    }
    void Press(engine::GamepadButton button) {
        engine::Input::QueueGamepadButton(button, true);
        runtime->StepFrames(1);
        engine::Input::QueueGamepadButton(button, false);
        runtime->StepFrames(1);
    }
    // A finger on the middle of a control, as a player taps it.
    void Tap(const std::string& objectName) {
        engine::GameObject* object = engine::GameObject::Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        const glm::vec2 at = object->GetComponent<engine::RectTransform>()->screenRect().center();
        engine::Input::QueueFingerDown(1, at);
        engine::Input::QueueFingerUp(1, at);
        runtime->StepFrames(2);
    }
    void Seconds(float seconds) { runtime->StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::string ActiveScene() {
        engine::Scene* scene = runtime->scenes().GetActiveScene();
        return scene ? scene->name() : "";
    }

    // The game's analytics events so far; a round's end as "level_end LOST".
    std::vector<std::string> GameEvents() const {
        std::vector<std::string> events;
        std::ifstream in(dataDir / engine::AnalyticsClient::kEventsFileName);
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event["channel"] != "game")
                continue;
            std::string name = event["name"];
            if (name == "level_end")
                name += " " + event["params"]["result"].get<std::string>();
            if (name.rfind("scene_loaded", 0) != 0 && name != "level_start")
                events.push_back(name);
        }
        return events;
    }

    FakeAds* ads = nullptr;
    BusLog bus;
    game::PauseManager* pause = nullptr;
    game::ReviveManager* revive = nullptr;
    engine::FirstPersonEventHandler* handler = nullptr;
    engine::FirstPersonInput* playerInput = nullptr;
    engine::FirstPersonController* controller = nullptr;

private:
    bool levelRegistered_ = false;
    std::function<void()> levelExtra_;
};

}  // namespace nokthar_test
