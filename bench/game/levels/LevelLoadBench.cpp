#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelSceneBuilder.h"

namespace {

std::filesystem::path LevelFile(const char* scene) {
    return game::LevelFilePath(NOKTHAR_CONTENT_DIR, scene);
}

// What a level scene's prepare step does: read, check, build the navmesh, check reachability.
void BM_LoadLevelFile(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        game::LevelLoadResult result = game::LoadLevelFile(LevelFile(scene));
        if (!result.ok()) {
            state.SkipWithError("the level does not load");
            return;
        }
        benchmark::DoNotOptimize(result.level);
    }
}
BENCHMARK_CAPTURE(BM_LoadLevelFile, Mansion, "Mansion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelFile, Hospital, "Hospital")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelFile, School, "School")->Unit(benchmark::kMillisecond);

// The whole load of the Mansion scene: the file as above, then every object, collider and the
// navmesh handed to navigation.
void BM_LoadMansionScene(benchmark::State& state) {
    for (auto _ : state) {
        engine::Runtime runtime;
        runtime.scenes().Register({"Mansion", [](engine::Scene& scene) {
                                       game::LevelLoadResult result =
                                           game::LoadLevelFile(LevelFile("Mansion"));
                                       if (result.ok())
                                           game::BuildLevelScene(scene, *result.level);
                                   }});
        engine::Scene* scene = runtime.scenes().LoadSceneNow("Mansion");
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        state.counters["objects"] = static_cast<double>(scene->objectCount());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadMansionScene)->Unit(benchmark::kMillisecond);

}  // namespace
