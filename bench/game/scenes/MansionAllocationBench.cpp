// Heap traffic of a steady Mansion frame: a round should step without touching the allocator.
#include <benchmark/benchmark.h>

#include "bench/support/FrameSamples.h"
#include "bench/support/HeapCounter.h"

#include <cstdlib>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/core/Runtime.h"
#include "game/core/GameState.h"
#include "game/scenes/GameScenes.h"

namespace {

void BM_MansionFrameHeapAllocations(benchmark::State& state) {
    auto directory = std::filesystem::temp_directory_path() / "nokthar-bench-mansion-heap";
    std::filesystem::remove_all(directory);
    engine::Runtime runtime;
    spdlog::set_level(spdlog::level::warn);
    game::InstallGame(runtime, {directory, NOKTHAR_CONTENT_DIR});
    game::GameState::level = game::Level::Mansion;
    game::GameState::difficulty = game::Difficulty::Normal;
    game::StartRoundNow();
    runtime.StepFrames(600);  // past the fade-in, the monster on its way
    bench::FrameSamples<std::size_t> allocations;
    for (auto _ : state) {
        const std::size_t before = bench::HeapAllocations();
        runtime.StepFixed();
        allocations.Add(bench::HeapAllocations() - before);
    }
    // The worst frame is the one a player feels: a hitch, not an average.
    state.counters["maxAllocationsPerFrame"] = static_cast<double>(allocations.Max());
    state.counters["meanAllocationsPerFrame"] = allocations.Mean();
    game::ShutdownGame();
}
BENCHMARK(BM_MansionFrameHeapAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
