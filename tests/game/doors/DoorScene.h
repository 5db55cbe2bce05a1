#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/character/CharacterController.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/text/Localization.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/house/Interactable.h"
#include "game/house/doors/Door.h"
#include "game/house/doors/DoorBehaviours.h"
#include "game/house/doors/DoorLeaf.h"
#include "game/levels/LevelLoader.h"
#include "tests/support/LevelTestScene.h"
#include "tests/support/MessageRecorder.h"

namespace doors_test {

// What the doors tell the rest of the game.
class MessageLog : public engine::Component {
public:
    std::vector<std::string> feedback;
    std::vector<std::string> doorDetected;
    std::vector<std::string> journal;
    std::vector<game::Interactable*> collected;
    int sawFound = 0;
    int safeCodeFound = 0;
    int keyFound = 0;

protected:
    void Awake() override {
        using game::Messages;
        recorder_.Keep(Messages::FEEDBACK_LABEL, feedback);
        recorder_.Keep(Messages::DOOR_DETECTED, doorDetected);
        recorder_.Keep(Messages::JOURNAL_ENTRY_UNLOCKED, journal);
        recorder_.Keep(Messages::START_COLLECTIBLE_ANIMATION, collected);
        recorder_.Count(Messages::SAW_FOUND, sawFound);
        recorder_.Count(Messages::SAFE_CODE_FOUND, safeCodeFound);
        recorder_.Count(Messages::BASEMENT_KEY_FOUND, keyFound);
    }

private:
    testsupport::MessageRecorder recorder_;
};

// A level built as the game builds it, with the door behaviour registered, in a fresh runtime;
// the player walks with the first-person controller as in a round.
class DoorScene : public testsupport::LevelTestScene {
protected:
    void SetUp() override { game::RegisterDoorBehaviours(); }

    void LoadText(const std::string& text, const std::function<void(engine::Scene&)>& extra = {}) {
        Load(LevelFromText(text, "doors.level"), extra);
    }
    void LoadMansion(const std::function<void(engine::Scene&)>& extra = {}) {
        Load(ShippedLevel("Mansion"), extra);
    }

    void Load(game::LevelLoadResult loaded, const std::function<void(engine::Scene&)>& extra) {
        ASSERT_NO_FATAL_FAILURE(LoadLevelScene(
            std::move(loaded),
            [this](engine::Scene&) {
                log = &engine::GameObject::Create("Log").AddComponent<MessageLog>();
            },
            extra));
        player = engine::GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        // The round's controls: the player walks into walls, furniture and doors only.
        input = &player->AddComponent<engine::FirstPersonInput>();
        controller = &player->AddComponent<engine::FirstPersonController>();
        controller->body().collisionMask =
            ~engine::LayerMask::GetMask({"Interactable", "Enemy", "Ignore Raycast", "LocalPlayer"});
        runtime.StepFrames(2);
        Sounds().ClearEvents();
    }

    // Stands the player at `feet` (the player's own floor height is kept by the caller).
    void Place(const glm::vec3& feet) {
        player->transform().SetPosition(feet);
        runtime.StepFixed();
    }
    // Walks towards `goal` for at most `seconds`, turning the body towards it as a player
    // would; true when the feet came within 0.3 m of it (across the floor).
    bool WalkTo(const glm::vec3& goal, float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            const glm::vec3 at = player->transform().position();
            const glm::vec2 left{goal.x - at.x, goal.z - at.z};
            if (glm::length(left) < 0.3f) {
                input->SetMoveVector({0.0f, 0.0f});
                runtime.StepFixed();
                return true;
            }
            controller->SetYaw(glm::degrees(std::atan2(left.x, left.y)));
            input->SetMoveVector({0.0f, 1.0f});
            runtime.StepFixed();
        }
        input->SetMoveVector({0.0f, 0.0f});
        runtime.StepFixed();
        return false;
    }

    static float YawOf(const engine::GameObject& leaf) {
        return game::DoorLeaf::LocalYawOf(leaf.transform());
    }

    engine::GameObject* player = nullptr;
    engine::FirstPersonInput* input = nullptr;
    engine::FirstPersonController* controller = nullptr;
    MessageLog* log = nullptr;
};

}  // namespace doors_test
