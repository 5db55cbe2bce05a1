#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/MessageTableRegistry.h"
#include "game/core/Messenger.h"
#include "game/house/Interactable.h"

// What the round posted on the bus, in order.
struct MessageLog {
    std::vector<std::string> posts;
    std::vector<std::string> feedback;
    std::vector<std::string> objectives;
    int monsterActivated = 0;
    int wins = 0;
    int bagsFound = 0;
    std::vector<bool> pauses;

    void Listen() {
        using game::Messages;
        using game::Messenger;
        Messenger::addObserver(Messages::FEEDBACK_LABEL, this, &MessageLog::OnFeedback);
        Messenger::addObserver(Messages::OBJECTIVE, this, &MessageLog::OnObjective);
        Messenger::addObserver(Messages::MONSTER_ACTIVATED, this, &MessageLog::OnMonster);
        Messenger::addObserver(Messages::WIN, this, &MessageLog::OnWin);
        Messenger::addObserver(Messages::MONEY_BAG_FOUND, this, &MessageLog::OnBag);
        Messenger::addObserver(Messages::PAUSE, this, &MessageLog::OnPause);
    }
    void OnFeedback(const std::string& text) {
        feedback.push_back(text);
        posts.push_back("FEEDBACK_LABEL");
    }
    void OnObjective(const std::string& text) {
        objectives.push_back(text);
        posts.push_back("OBJECTIVE");
    }
    void OnMonster() {
        ++monsterActivated;
        posts.push_back("MONSTER_ACTIVATED");
    }
    void OnWin() {
        ++wins;
        posts.push_back("WIN");
    }
    void OnBag() {
        ++bagsFound;
        posts.push_back("MONEY_BAG_FOUND");
    }
    void OnPause(bool paused) { pauses.push_back(paused); }
};

// A fresh headless run with the round's choice at its defaults, empty preferences and an empty
// bus. Level(...) builds the scene the test describes and loads it.
class RoundFixture : public ::testing::Test {
protected:
    RoundFixture() {
        game::MessageTableRegistry::clearAllTables();
        engine::Preferences::DeleteAll();
        game::Interactable::InteractionEnd();
        using game::GameState;
        GameState::mode = game::Mode::STANDARD;
        GameState::difficulty = game::Difficulty::Casual;
        GameState::enemy = game::Enemy::Krasue;
        GameState::level = game::Level::Mansion;
        GameState::expertMode = false;
        GameState::bagsCollected = 0;
        GameState::roundTime = 0.0f;
        GameState::exitedThroughDoor = false;
        GameState::quitToMenu = false;
        GameState::soundVolume.reset();
        GameState::lookSensitivity.reset();
        log.Listen();
    }
    ~RoundFixture() override { game::MessageTableRegistry::clearAllTables(); }

    engine::Scene& Level(std::function<void(engine::Scene&)> build,
                         const std::string& name = "Mansion") {
        runtime.scenes().Register({name, std::move(build)});
        return *runtime.scenes().LoadSceneNow(name);
    }

    // A camera tagged as the player's, standing at `at` and looking along +Z.
    static engine::Camera& PlayerCamera(const glm::vec3& at = glm::vec3(0.0f)) {
        engine::GameObject& object = engine::GameObject::Create("MainCamera");
        object.SetTag("MainCamera");
        object.transform().SetPosition(at);
        return object.AddComponent<engine::Camera>();
    }

    engine::Runtime runtime;
    MessageLog log;
};
