// Cost of a routine wait and heap traffic of a steady frame.
#include <benchmark/benchmark.h>

#include "bench/support/HeapCounter.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Waits.h"

namespace {

// A monster-like behaviour: a state routine ticking at 0.1 s, a per-frame routine, and an Update.
struct Ticker : engine::Component {
    int ticks = 0;
    float accumulated = 0.0f;
    void Start() override {
        StartRoutine(Patrol());
        StartRoutine(EveryFrame());
    }
    void Update() override { accumulated += 0.001f; }
    engine::Routine Patrol() {
        const engine::WaitForSeconds tick{0.1f};
        for (;;) {
            co_await tick;
            ++ticks;
        }
    }
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame();
            co_await engine::WaitUntil([this] { return ticks >= 0; });
        }
    }
};

void BuildScene(engine::Runtime& runtime, int objects) {
    runtime.scenes().Register({"Bench", [objects](engine::Scene& scene) {
                                   for (int i = 0; i < objects; ++i)
                                       scene.CreateObject("Ticker").AddComponent<Ticker>();
                               }});
    runtime.scenes().LoadSceneNow("Bench");
}

// One routine waiting one frame at a time: the price of a suspension and a resumption.
void BM_RoutineNextFrameWait(benchmark::State& state) {
    engine::Runtime runtime;
    struct Waiter : engine::Component {
        engine::Routine Loop() {
            for (;;)
                co_await engine::NextFrame();
        }
    };
    auto& waiter = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Loop());
    for (auto _ : state) {
        runtime.StepFixed();
    }
}
BENCHMARK(BM_RoutineNextFrameWait);

// 1,000 routines each waiting scaled time; one frame resumes about a sixth of them.
void BM_RoutineTimedWaits1000(benchmark::State& state) {
    engine::Runtime runtime;
    struct Waiter : engine::Component {
        engine::Routine Loop() {
            for (;;)
                co_await engine::Wait(0.1f);
        }
    };
    for (int i = 0; i < 1000; ++i) {
        auto& waiter = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
        waiter.StartRoutine(waiter.Loop());
    }
    for (auto _ : state)
        runtime.StepFixed();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RoutineTimedWaits1000);

// A scene of 1,000 objects with running routines; reports heap allocations per frame after warm-up.
void BM_SteadyFrame1000Objects(benchmark::State& state) {
    engine::Runtime runtime;
    BuildScene(runtime, 1000);
    runtime.StepFrames(120);  // warm-up: every list has reached its size
    std::size_t before = bench::HeapAllocations();
    for (auto _ : state)
        runtime.StepFixed();
    std::size_t after = bench::HeapAllocations();
    state.counters["heap_allocs_per_frame"] =
        static_cast<double>(after - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteadyFrame1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
