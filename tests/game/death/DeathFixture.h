#pragma once

#include <algorithm>
#include <functional>
#include <string>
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
#include "game/levels/PlayerRig.h"
#include "game/round/PauseRelay.h"
#include "game/scenes/GameOverScene.h"
#include "game/scenes/PlayerControlsBuilder.h"
#include "game/scenes/StandInScenes.h"
#include "game/services/OnlineServices.h"
#include "game/services/RemoteConfigInit.h"
#include "tests/game/results/ResultsFixture.h"
#include "tests/support/AnalyticsRecord.h"
#include "tests/support/MessageRecorder.h"

namespace nokthar_test {

// What the round posted on the bus, in order, by name.
struct BusLog {
    std::vector<std::string> posts;

    // Again after a scene change, which empties the bus; never twice over.
    void Listen() {
        using game::Messages;
        recorder.StopAll();
        recorder.Note(Messages::CLOSE_WINDOW, posts, "CLOSE_WINDOW");
        recorder.Note(Messages::PAUSE_GAME, posts, "PAUSE_GAME");
        recorder.Note(Messages::UNPAUSE_GAME, posts, "UNPAUSE_GAME");
        recorder.Note(Messages::INPUT_ON, posts, "INPUT_ON");
        recorder.Note(Messages::INPUT_OFF, posts, "INPUT_OFF");
        recorder.Note(Messages::REVIVE, posts, "REVIVE");
        recorder.Note(Messages::ACHIEVEMENT_SO_CLOSE, posts, "ACHIEVEMENT_SO_CLOSE");
        recorder.On<int>(Messages::COINS, [this](int balance) {
            posts.push_back("COINS " + std::to_string(balance));
        });
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(posts.begin(), posts.end(), name));
    }

    testsupport::MessageRecorder recorder;
};

// A level scene as the round holds it for pausing and dying: the player with the first-person
// components and the pause relay, the pause menu with its button, and the revive window. The
// scene flow after it is the real one: "PostGameAd" leads to "Over" or "MenuLoader". Input comes
// from the default bindings, fed as keys, pad buttons and fingers.
class DeathFixture : public ResultsFixture {
protected:
    DeathFixture() {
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
    ~DeathFixture() override { game::MessageTableRegistry::clearAllTables(); }

    // Loads the level (again); `extra` adds whatever the case needs to its build.
    void LoadLevel(std::function<void()> extra = {}) {
        levelExtra_ = std::move(extra);
        if (!levelRegistered_) {
            runtime->scenes().Register({"Mansion", [this](engine::Scene& scene) {
                                            engine::GameObject::Create("Cleaner")
                                                .AddComponent<game::MessageTablesCleaner>();
                                            BuildPlayer(scene);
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

    // The player as a level builds it, with the controls a round puts on it.
    void BuildPlayer(engine::Scene& scene) {
        engine::GameObject& root = game::PlayerRig::Build({0.0f, 0.0f, 0.0f}, 0.0f);
        game::BuildPlayerControls(scene);
        handler = root.GetComponent<engine::FirstPersonEventHandler>();
        playerInput = root.GetComponent<engine::FirstPersonInput>();
        controller = root.GetComponent<engine::FirstPersonController>();
        root.AddComponent<game::PauseRelay>();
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
        for (const auto& event : testsupport::AnalyticsRecord::Lines(dataDir)) {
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
