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
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/KrasueManager.h"
#include "game/levels/LevelLayers.h"
#include "game/levels/LevelLoader.h"
#include "tests/support/LevelTestScene.h"
#include "tests/support/MessageRecorder.h"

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
MoneyBag 0 29.5 4.5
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

protected:
    void Awake() override {
        using game::Messages;
        recorder_.Keep(Messages::CHASE, chase);
        recorder_.On<>(Messages::DEATH, [this] {
            ++deaths;
            lastDeathTime = engine::Time::time();
        });
        recorder_.Count(Messages::INPUT_OFF, inputOff);
        recorder_.Count(Messages::INPUT_ON, inputOn);
        recorder_.Count(Messages::MONSTER_ACTIVATED, activations);
    }

private:
    testsupport::MessageRecorder recorder_;
};

// A level scene built as the game builds it (level file, then the monsters), in a fresh
// runtime, with the round choice given by the test.
class EnemyScene : public testsupport::LevelTestScene {
protected:
    using State = game::KrasueManager::State;

    void LoadHall(const std::function<void()>& extra = {}) {
        LoadLevel(LevelFromText(kHallLevel, "hall.level"), extra);
    }
    void LoadMansion() { LoadLevel(ShippedLevel("Mansion"), {}); }

    void LoadLevel(game::LevelLoadResult loaded, const std::function<void()>& extra) {
        ASSERT_NO_FATAL_FAILURE(LoadLevelScene(
            std::move(loaded),
            [this](engine::Scene&) {
                log = &engine::GameObject::Create("Log").AddComponent<MessageLog>();
            },
            [extra](engine::Scene& scene) {
                if (extra)
                    extra();
                game::BuildEnemies(scene);
            }));
        krasue = engine::FindObjectOfType<game::KrasueManager>();
        player = engine::GameObject::FindWithTag("Player");
        runtime.StepFixed();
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

    game::KrasueManager* krasue = nullptr;
    engine::GameObject* player = nullptr;
    MessageLog* log = nullptr;
};

}  // namespace enemies_test
