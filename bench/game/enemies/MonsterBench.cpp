#include <memory>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameState.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/Messenger.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/KrasueManager.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelSceneBuilder.h"

namespace {

// The Mansion on Normal with the Krasue awake and patrolling, the player where the level starts
// them.
struct Mansion {
    Mansion() {
        spdlog::set_level(spdlog::level::warn);
        engine::Layers::ResetToDefaults();
        game::GameState::difficulty = game::Difficulty::Normal;
        game::GameState::enemy = game::Enemy::Krasue;
        game::GameState::level = game::Level::Mansion;
        engine::AudioManager::SetSoundsDirectory(std::string(NOKTHAR_CONTENT_DIR) + "/sounds");
        level = game::LoadLevelFile(game::LevelFilePath(NOKTHAR_CONTENT_DIR, "Mansion")).level;
        engine::NavMesh::Current();
        engine::Tweener::Instance();
        engine::AudioManager::Current();
        runtime.scenes().Register(
            {"Mansion", [this](engine::Scene& scene) {
                 engine::GameObject::Create("Cleaner").AddComponent<game::MessageTablesCleaner>();
                 game::BuildLevelScene(scene, *level);
                 game::BuildEnemies(scene);
             }});
        runtime.scenes().LoadSceneNow("Mansion");
        runtime.StepFixed();
        // Cloaked, so the monster patrols for the whole run instead of ending it with a kill;
        // the sight test still casts in full.
        game::Messenger::post(game::Messages::CLOAK_EFFECT, true);
        game::Messenger::post(game::Messages::MONSTER_ACTIVATED);
        krasue = engine::FindObjectOfType<game::KrasueManager>();
        runtime.StepFrames(30);
    }

    engine::Runtime runtime;
    std::shared_ptr<game::LevelData> level;
    game::KrasueManager* krasue = nullptr;
};

// One sight test: a 0.1 m sphere from the eye towards the heart, up to 18 m.
void BM_SightTest(benchmark::State& state) {
    Mansion mansion;
    for (auto _ : state)
        benchmark::DoNotOptimize(mansion.krasue->RaycastPlayer());
}
BENCHMARK(BM_SightTest);

// A tenth of a second of the Mansion with the monster hunting: six frames, in which its state
// routine ticks once, its agent walks and the rest of the level runs as in a round.
void BM_MonsterTenthOfASecond(benchmark::State& state) {
    Mansion mansion;
    for (auto _ : state)
        mansion.runtime.StepFrames(6);
    state.counters["state"] = static_cast<double>(mansion.krasue->state);
}
BENCHMARK(BM_MonsterTenthOfASecond)->Unit(benchmark::kMicrosecond);

}  // namespace
