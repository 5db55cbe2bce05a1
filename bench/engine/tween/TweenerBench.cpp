#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweener.h"

namespace {

// One frame with a room's worth of doors, fades and camera tweens running at once.
void BM_FrameWithRunningTweens(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Tweener& tweener = engine::Tweener::Instance();
    const int count = static_cast<int>(state.range(0));
    float sink = 0.0f;
    for (int i = 0; i < count; ++i) {
        tweener.Value(0.0f, 1.0f, 1.0f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoopPingPong()
            .OnUpdate([&sink](float value) { sink += value; });
    }
    for (auto _ : state) {
        runtime.StepFixed();
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(16)->Arg(256);

// A door opening: start a tween and shape it, as game code does on a tap.
void BM_StartAndShapeTween(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Tweener& tweener = engine::Tweener::Instance();
    for (auto _ : state) {
        auto handle = tweener.Value(0.0f, 90.0f, 0.5f)
                          .SetEase(engine::Ease::InOutQuad)
                          .OnUpdate([](float value) { benchmark::DoNotOptimize(value); });
        tweener.Cancel(handle.id());
        runtime.StepFixed();  // removes the cancelled tween
    }
}
BENCHMARK(BM_StartAndShapeTween);

// A label looking up its text, as the HUD does when it refreshes.
void BM_LookUpTerm(benchmark::State& state) {
    engine::Localization localization;
    localization.Load(std::filesystem::path(NOKTHAR_CONTENT_DIR) / "localization");
    for (auto _ : state)
        benchmark::DoNotOptimize(localization.Get("MoneyBagsToFind"));
}
BENCHMARK(BM_LookUpTerm);

}  // namespace
