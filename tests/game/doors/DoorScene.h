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
#include "engine/nav/NavMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameState.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/Messenger.h"
#include "game/house/Interactable.h"
#include "game/house/doors/Door.h"
#include "game/house/doors/DoorBehaviours.h"
#include "game/house/doors/DoorLeaf.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelSceneBuilder.h"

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

    void Feedback(const std::string& text) { feedback.push_back(text); }
    void DoorDetected(const std::string& name) { doorDetected.push_back(name); }
    void Journal(const std::string& entry) { journal.push_back(entry); }
    void Collected(game::Interactable* item) { collected.push_back(item); }
    void SawFound() { ++sawFound; }
    void SafeCodeFound() { ++safeCodeFound; }
    void KeyFound() { ++keyFound; }

protected:
    void Awake() override {
        using game::Messages;
        using game::Messenger;
        Messenger::addObserver(Messages::FEEDBACK_LABEL, this, &MessageLog::Feedback);
        Messenger::addObserver(Messages::DOOR_DETECTED, this, &MessageLog::DoorDetected);
        Messenger::addObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this, &MessageLog::Journal);
        Messenger::addObserver(Messages::START_COLLECTIBLE_ANIMATION, this, &MessageLog::Collected);
        Messenger::addObserver(Messages::SAW_FOUND, this, &MessageLog::SawFound);
        Messenger::addObserver(Messages::SAFE_CODE_FOUND, this, &MessageLog::SafeCodeFound);
        Messenger::addObserver(Messages::BASEMENT_KEY_FOUND, this, &MessageLog::KeyFound);
    }
};

// A level built as the game builds it, with the door behaviour registered, in a fresh runtime;
// the player walks with the first-person controller as in a round.
class DoorScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Layers::ResetToDefaults();
        game::GameState::mode = game::Mode::STANDARD;
        game::GameState::difficulty = game::Difficulty::Normal;
        game::GameState::enemy = game::Enemy::Krasue;
        game::GameState::level = game::Level::Mansion;
        game::Interactable::InteractionEnd();
        engine::Preferences::DeleteAll();
        engine::AudioManager::SetSoundsDirectory(std::string(NOKTHAR_CONTENT_DIR) + "/sounds");
        engine::Localization::Instance().Load(std::string(NOKTHAR_CONTENT_DIR) + "/localization",
                                              "en");
        game::RegisterDoorBehaviours();
    }
    void TearDown() override {
        game::LevelBehaviours::Clear();
        engine::Layers::ResetToDefaults();
    }

    void LoadText(const std::string& text, const std::function<void(engine::Scene&)>& extra = {}) {
        Load(game::LoadLevelText(text, "doors.level"), extra);
    }
    void LoadMansion(const std::function<void(engine::Scene&)>& extra = {}) {
        Load(game::LoadLevelFile(game::LevelFilePath(NOKTHAR_CONTENT_DIR, "Mansion")), extra);
    }

    void Load(game::LevelLoadResult loaded, const std::function<void(engine::Scene&)>& extra) {
        ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors.front().message);
        level_ = loaded.level;
        engine::NavMesh::Current();
        engine::Tweener::Instance();
        engine::AudioManager::Current();
        runtime.scenes().Register(
            {"Level", [this, extra](engine::Scene& scene) {
                 engine::GameObject::Create("Cleaner").AddComponent<game::MessageTablesCleaner>();
                 log = &engine::GameObject::Create("Log").AddComponent<MessageLog>();
                 game::BuildLevelScene(scene, *level_);
                 if (extra)
                     extra(scene);
             }});
        ASSERT_NE(runtime.scenes().LoadSceneNow("Level"), nullptr);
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

    void StepSeconds(float seconds) {
        runtime.StepFrames(static_cast<int>(std::lround(seconds * 60.0f)));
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

    engine::NullAudioDevice& Sounds() {
        engine::NullAudioDevice* device = engine::AudioManager::Current().nullDevice();
        EXPECT_NE(device, nullptr);
        return *device;
    }
    // Plays of `group` (and `variation`, when given) since the record was last cleared.
    int Plays(const std::string& group, const std::string& variation = {}) {
        int count = 0;
        for (const engine::AudioEvent& event : Sounds().events()) {
            if (event.kind == engine::AudioEventKind::Play && event.group == group &&
                (variation.empty() || event.variation == variation))
                ++count;
        }
        return count;
    }

    static float YawOf(const engine::GameObject& leaf) {
        return game::DoorLeaf::LocalYawOf(leaf.transform());
    }

    engine::Runtime runtime;
    std::shared_ptr<game::LevelData> level_;
    engine::GameObject* player = nullptr;
    engine::FirstPersonInput* input = nullptr;
    engine::FirstPersonController* controller = nullptr;
    MessageLog* log = nullptr;
};

}  // namespace doors_test
