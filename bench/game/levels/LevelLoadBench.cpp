/*
 * Times level loading at two depths: the level file alone, for three levels, and the whole Mansion
 * scene built in a new runtime. Each depth is run without a navmesh cache and with one. The cached
 * runs empty their own temporary directory, fill it with one untimed load, and only then start the
 * timed loop. The directory is removed again after the measurement.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshCache.h"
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
            // SkipWithError does not leave the loop by itself, so the return is needed before the
            // result is used.
            state.SkipWithError("the level does not load");
            return;
        }
        benchmark::DoNotOptimize(result.level);
    }
}
BENCHMARK_CAPTURE(BM_LoadLevelFile, Mansion, "Mansion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelFile, Hospital, "Hospital")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelFile, School, "School")->Unit(benchmark::kMillisecond);

// The same with the navmesh read from the data directory's cache, as every load after the first.
void BM_LoadLevelFileCached(benchmark::State& state, const char* scene) {
    const auto directory = std::filesystem::temp_directory_path() / "nokthar-bench-navmesh";
    // Starting empty means the cache entry read later was written by the load below, not left by
    // an earlier run.
    std::filesystem::remove_all(directory);
    const engine::NavMeshCache cache(directory);
    if (!game::LoadLevelFile(LevelFile(scene), &cache).ok()) {
        state.SkipWithError("the level does not load");
        return;
    }
    for (auto _ : state) {
        game::LevelLoadResult result = game::LoadLevelFile(LevelFile(scene), &cache);
        // Without this check a cache miss would be timed as a build and reported as a cached load.
        if (!result.navMeshFromCache) {
            state.SkipWithError("the navmesh was built, not read");
            return;
        }
        benchmark::DoNotOptimize(result.level);
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK_CAPTURE(BM_LoadLevelFileCached, Mansion, "Mansion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelFileCached, Hospital, "Hospital")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelFileCached, School, "School")->Unit(benchmark::kMillisecond);

// The whole load of the Mansion scene: the file as above, then every object, collider and the
// navmesh handed to navigation.
void LoadMansionScene(benchmark::State& state, const engine::NavMeshCache* cache) {
    for (auto _ : state) {
        // Made inside the loop so each iteration loads into a new runtime. Its construction counts
        // in the time, and so does its destruction, which comes after timing resumes.
        engine::Runtime runtime;
        // The cache pointer is copied into the callback, so the cache itself has to outlive the
        // load. Null means the level is loaded without a cache.
        runtime.scenes().Register({"Mansion", [cache](engine::Scene& scene) {
                                       game::LevelLoadResult result =
                                           game::LoadLevelFile(LevelFile("Mansion"), cache);
                                       if (result.ok())
                                           game::BuildLevelScene(scene, *result.level);
                                   }});
        engine::Scene* scene = runtime.scenes().LoadSceneNow("Mansion");
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        // Assigned rather than added, so the report shows the object count of the last iteration,
        // not a sum over all of them.
        state.counters["objects"] = static_cast<double>(scene->objectCount());
        state.ResumeTiming();
    }
}

void BM_LoadMansionScene(benchmark::State& state) {
    LoadMansionScene(state, nullptr);
}
BENCHMARK(BM_LoadMansionScene)->Unit(benchmark::kMillisecond);

void BM_LoadMansionSceneCached(benchmark::State& state) {
    // A different directory from the file benchmark's, so neither one's clean-up removes the
    // other's entries.
    const auto directory = std::filesystem::temp_directory_path() / "nokthar-bench-navmesh-scene";
    std::filesystem::remove_all(directory);
    const engine::NavMeshCache cache(directory);
    game::LoadLevelFile(LevelFile("Mansion"), &cache);  // the first load builds and saves
    LoadMansionScene(state, &cache);
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_LoadMansionSceneCached)->Unit(benchmark::kMillisecond);

}  // namespace
