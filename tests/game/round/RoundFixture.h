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
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"

// What the round posted on the bus, in order.
struct MessageLog {
    std::vector<std::string> posts;
    std::vector<std::string> feedback;
    std::vector<std::string> objectives;
    int monsterActivated = 0;
    int wins = 0;
    int bagsFound = 0;
    std::vector<bool> pauses;

    // Again after a scene change, which empties the bus; never twice over.
    void Listen() {
        using game::Messages;
        recorder.StopAll();
        recorder.Keep(Messages::FEEDBACK_LABEL, feedback);
        recorder.Note<const std::string&>(Messages::FEEDBACK_LABEL, posts, "FEEDBACK_LABEL");
        recorder.Keep(Messages::OBJECTIVE, objectives);
        recorder.Note<const std::string&>(Messages::OBJECTIVE, posts, "OBJECTIVE");
        recorder.Count(Messages::MONSTER_ACTIVATED, monsterActivated);
        recorder.Note(Messages::MONSTER_ACTIVATED, posts, "MONSTER_ACTIVATED");
        recorder.Count(Messages::WIN, wins);
        recorder.Note(Messages::WIN, posts, "WIN");
        recorder.Count(Messages::MONEY_BAG_FOUND, bagsFound);
        recorder.Note(Messages::MONEY_BAG_FOUND, posts, "MONEY_BAG_FOUND");
        recorder.Keep(Messages::PAUSE, pauses);
    }

    testsupport::MessageRecorder recorder;
};

// A fresh headless run with the round's choice at its defaults (Casual), empty preferences and an
// empty bus. Level(...) builds the scene the test describes and loads it.
class RoundFixture : public ::testing::Test {
protected:
    RoundFixture() {
        game::GameState::difficulty = game::Difficulty::Casual;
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
    testsupport::GameTestEnvironment environment;  ///< after the runtime: reset once it stands
    MessageLog log;
};
