// What one frame of a whole Mansion round costs headless, with the Krasue awake and hunting:
// the median and 90th percentile frame (CPU time of the main thread, and wall time), the heap
// allocations of the worst frame and the peak memory of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include <spdlog/spdlog.h>

#include "bench/support/FrameSamples.h"
#include "bench/support/HeapCounter.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr int kWarmUpFrames = 10 * 60;  ///< the fade-in, the first steps, the monster on its way

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

// A Casual Mansion round with the Krasue woken at once; with `autoplay` the autoplay player plays
// it round after round, otherwise the player stands at the start while the monster hunts.
struct MansionRound {
    explicit MansionRound(bool autoplay) {
        spdlog::set_level(spdlog::level::warn);
        const auto data = std::filesystem::temp_directory_path() / "nokthar-bench-round";
        std::filesystem::remove_all(data);
        game::InstallGame(runtime, {data, NOKTHAR_CONTENT_DIR});
        game::GameState::level = game::Level::Mansion;
        game::GameState::difficulty = game::Difficulty::Casual;
        game::GameState::enemy = game::Enemy::Krasue;
        game::GameState::mode = game::Mode::STANDARD;
        auto open = [] {
            game::StartRoundNow();
            game::Messenger::post(game::Messages::MONSTER_ACTIVATED);
        };
        if (autoplay) {
            game::AutoplaySession::Settings settings;
            settings.rounds = 1000000;
            settings.startRound = open;
            session.emplace(std::move(settings));
            session->Begin();
        } else {
            open();
        }
        for (int frame = 0; frame < kWarmUpFrames; ++frame)
            Step();
    }
    ~MansionRound() { game::ShutdownGame(); }

    void Step() {
        runtime.StepFixed();
        if (session)
            session->AfterFrame(engine::Time::unscaledDeltaTime());
    }

    engine::Runtime runtime;
    std::optional<game::AutoplaySession> session;
};

constexpr double kFrameBudgetUs = 50.0;  ///< a frame above this counts as slow [µs]

void Measure(benchmark::State& state, bool autoplay) {
    MansionRound round(autoplay);
    bench::FrameSamples<double> wallUs;
    bench::FrameSamples<double> cpuUs;
    bench::FrameSamples<std::size_t> allocations;
    const auto frames = static_cast<std::size_t>(state.max_iterations);
    wallUs.Reserve(frames);
    cpuUs.Reserve(frames);
    allocations.Reserve(frames);
    std::size_t sceneChangeFrames = 0;
    std::size_t sceneChangeMaxAllocations = 0;
    engine::SceneManager& scenes = round.runtime.scenes();
    for (auto _ : state) {
        const engine::Scene* sceneBefore = scenes.GetActiveScene();
        const bool loading = scenes.HasPendingWork();
        const std::uint64_t loadsBefore = scenes.scenesLoaded();
        const std::size_t allocationsBefore = bench::HeapAllocations();
        const double cpuBefore = bench::ThreadCpuMicroseconds();
        const auto started = std::chrono::steady_clock::now();
        round.Step();
        const auto ended = std::chrono::steady_clock::now();
        const double cpu = bench::ThreadCpuMicroseconds() - cpuBefore;
        const std::size_t allocated = bench::HeapAllocations() - allocationsBefore;
        // A round that ends loads the next: those frames build a level, they are not the round.
        const bool steady = !loading && loadsBefore == scenes.scenesLoaded() &&
                            sceneBefore == scenes.GetActiveScene() && sceneBefore &&
                            sceneBefore->name() == "Mansion";
        if (!steady) {
            ++sceneChangeFrames;
            sceneChangeMaxAllocations = std::max(sceneChangeMaxAllocations, allocated);
            continue;
        }
        cpuUs.Add(cpu);
        allocations.Add(allocated);
        wallUs.Add(std::chrono::duration<double, std::micro>(ended - started).count());
    }
    state.counters["medianCpuUs"] = cpuUs.Percentile(0.5);
    state.counters["p90CpuUs"] = cpuUs.Percentile(0.9);
    state.counters["meanCpuUs"] = cpuUs.Mean();
    state.counters["slowShare"] = cpuUs.ShareAbove(kFrameBudgetUs);
    state.counters["medianFrameUs"] = wallUs.Percentile(0.5);
    state.counters["p90FrameUs"] = wallUs.Percentile(0.9);
    state.counters["maxAllocationsPerFrame"] = static_cast<double>(allocations.Max());
    state.counters["framesAllocating"] = allocations.ShareAbove(0);
    state.counters["meanAllocationsPerFrame"] = allocations.Mean();
    state.counters["sceneChangeFrames"] = static_cast<double>(sceneChangeFrames);
    state.counters["sceneChangeMaxAllocations"] = static_cast<double>(sceneChangeMaxAllocations);
    state.counters["peakRssMB"] = PeakResidentMegabytes();
    if (round.session)
        state.counters["roundsEnded"] = round.session->played();
}

void BM_MansionRoundFrameAutoplay(benchmark::State& state) {
    Measure(state, true);
}
// 100 s of game time, so the hunt, taps and pick-ups are all in it.
BENCHMARK(BM_MansionRoundFrameAutoplay)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_MansionRoundFrameStandingPlayer(benchmark::State& state) {
    Measure(state, false);
}
BENCHMARK(BM_MansionRoundFrameStandingPlayer)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
