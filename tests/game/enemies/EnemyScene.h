#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameState.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/Messenger.h"
#include "game/enemies/AddEnemies.h"
#include "game/enemies/KrasueManager.h"
#include "game/levels/LevelLayers.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelSceneBuilder.h"

namespace enemies_test {

// A 30 m hall on one floor (x 1..31, z 1..5; the plan's top row is its north side, high z): the
// monster's starting point at its north-west corner, patrol nodes at the north-east and
// south-west corners, the player starting in the middle.
inline constexpr const char* kHallLevel = R"(level Mansion
cell 1
floor1 3.0
floor2 6.4

legend
# wall
. floor
X exit
n Node
s StartingPosition
end

floor 0 elevation=0 height=3.2
################################
#s............................n#
#..............................#
#..............................#
#n.............................#
######X#########################
end

objects
PlayerStart 0 15.5 3.5 facing=0
end
)";

// Notes what the monster tells the rest of the game.
class MessageLog : public engine::Component {
public:
    std::vector<bool> chase;
    int deaths = 0;
    double lastDeathTime = -1.0;  ///< game time [s]
    int inputOff = 0;
    int inputOn = 0;
    int activations = 0;

    void Chase(bool on) { chase.push_back(on); }
    void Death() {
        ++deaths;
        lastDeathTime = engine::Time::time();
    }
    void InputOff() { ++inputOff; }
    void InputOn() { ++inputOn; }
    void Activated() { ++activations; }

protected:
    void Awake() override {
        using game::Messages;
        using game::Messenger;
        Messenger::addObserver(Messages::CHASE, this, &MessageLog::Chase);
        Messenger::addObserver(Messages::DEATH, this, &MessageLog::Death);
        Messenger::addObserver(Messages::INPUT_OFF, this, &MessageLog::InputOff);
        Messenger::addObserver(Messages::INPUT_ON, this, &MessageLog::InputOn);
        Messenger::addObserver(Messages::MONSTER_ACTIVATED, this, &MessageLog::Activated);
    }
};

// A level scene built as the game builds it (level file, then the monsters), in a fresh
// runtime, with the round choice given by the test.
class EnemyScene : public ::testing::Test {
protected:
    using State = game::KrasueManager::State;

    void SetUp() override {
        engine::Layers::ResetToDefaults();
        game::GameState::mode = game::Mode::STANDARD;
        game::GameState::difficulty = game::Difficulty::Normal;
        game::GameState::enemy = game::Enemy::Krasue;
        game::GameState::level = game::Level::Mansion;
        engine::AudioManager::SetSoundsDirectory(std::string(NOKTHAR_CONTENT_DIR) + "/sounds");
    }
    void TearDown() override { engine::Layers::ResetToDefaults(); }

    void LoadHall(const std::function<void()>& extra = {}) {
        LoadLevel(game::LoadLevelText(kHallLevel, "hall.level"), extra);
    }
    void LoadMansion() {
        LoadLevel(game::LoadLevelFile(game::LevelFilePath(NOKTHAR_CONTENT_DIR, "Mansion")), {});
    }

    void LoadLevel(game::LevelLoadResult loaded, const std::function<void()>& extra) {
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
                     extra();
                 game::AddEnemies(scene);
             }});
        ASSERT_NE(runtime.scenes().LoadSceneNow("Level"), nullptr);
        krasue = engine::FindObjectOfType<game::KrasueManager>();
        player = engine::GameObject::FindWithTag("Player");
        runtime.StepFixed();
    }

    void StepSeconds(float seconds) {
        runtime.StepFrames(static_cast<int>(std::lround(seconds * 60.0f)));
    }
    // Steps until `done`, at most `seconds`; true when it came true.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            runtime.StepFixed();
        }
        return done();
    }

    void Wake() {
        game::Messenger::post(game::Messages::MONSTER_ACTIVATED);
        runtime.StepFixed();
    }
    State StateOf() const { return krasue->CurrentState(); }
    glm::vec3 Eye() const { return krasue->raycastOrigin->transform().position(); }
    glm::vec3 Heart() const { return krasue->playerHeart->transform().position(); }

    // Puts the player's feet on the floor so that the heart is `distance` from the monster's
    // eye, along the hall (+X).
    void PlacePlayerHeartAt(float distance) {
        const glm::vec3 eye = Eye();
        const float feetY = player->transform().position().y;
        const float rise = eye.y - (feetY + (Heart().y - player->transform().position().y));
        const float along = std::sqrt(distance * distance - rise * rise);
        player->transform().SetPosition({eye.x + along, feetY, eye.z});
    }
    void PlacePlayer(const glm::vec3& feet) { player->transform().SetPosition(feet); }

    // A solid box on the furniture layer, as a wardrobe's side would be.
    engine::GameObject& Furniture(const glm::vec3& centre, const glm::vec3& size) {
        engine::GameObject& box = engine::GameObject::Create("Blocker");
        box.SetLayer(game::LevelLayers::Index("Furniture"));
        box.transform().SetPosition(centre);
        box.AddComponent<engine::BoxCollider>().SetSize(size);
        return box;
    }

    static float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    engine::Runtime runtime;
    std::shared_ptr<game::LevelData> level_;
    game::KrasueManager* krasue = nullptr;
    engine::GameObject* player = nullptr;
    MessageLog* log = nullptr;
};

}  // namespace enemies_test
