// What one frame of a whole Mansion round costs headless, with the Krasue awake and hunting:
// the median frame time, the heap allocations per frame and the peak memory of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include <spdlog/spdlog.h>

#include "bench/support/HeapCounter.h"
#include "engine/core/Runtime.h"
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

template <typename T>
T Median(std::vector<T> values) {
    if (values.empty())
        return T{};
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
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

void Measure(benchmark::State& state, bool autoplay) {
    MansionRound round(autoplay);
    std::vector<double> frameMicroseconds;
    std::vector<std::size_t> frameAllocations;
    frameMicroseconds.reserve(static_cast<std::size_t>(state.max_iterations));
    frameAllocations.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const std::size_t allocationsBefore = bench::HeapAllocations();
        const auto started = std::chrono::steady_clock::now();
        round.Step();
        const auto ended = std::chrono::steady_clock::now();
        frameAllocations.push_back(bench::HeapAllocations() - allocationsBefore);
        frameMicroseconds.push_back(
            std::chrono::duration<double, std::micro>(ended - started).count());
    }
    double allocations = 0.0;
    for (std::size_t count : frameAllocations)
        allocations += static_cast<double>(count);
    state.counters["medianFrameUs"] = Median(frameMicroseconds);
    state.counters["medianAllocationsPerFrame"] = static_cast<double>(Median(frameAllocations));
    state.counters["meanAllocationsPerFrame"] =
        allocations / static_cast<double>(std::max<std::size_t>(frameAllocations.size(), 1));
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
