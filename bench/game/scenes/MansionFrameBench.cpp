// What a person's machine pays for a Mansion round: whole frames drawn at 1280x720 on the
// software renderer, and the same frames headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenOutput.h"
#include "engine/ui/gl/UiGlPass.h"
#include "game/core/GameState.h"
#include "game/scenes/GameScenes.h"

namespace {

std::filesystem::path FreshDataDirectory() {
    auto directory = std::filesystem::temp_directory_path() / "nokthar-bench-mansion";
    std::filesystem::remove_all(directory);
    return directory;
}

// User and system time of all the process's threads [s].
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void OpenMansion(engine::Runtime& runtime) {
    spdlog::set_level(spdlog::level::warn);
    game::InstallGame(runtime, {FreshDataDirectory(), NOKTHAR_CONTENT_DIR});
    game::GameState::level = game::Level::Mansion;
    game::GameState::difficulty = game::Difficulty::Normal;
    game::StartRoundNow();
    runtime.StepFrames(60);  // the fade-in is under way, every mesh uploaded
}

void BM_MansionFrameOnLlvmpipe(benchmark::State& state) {
    auto made = engine::gl::EglContext::CreateSurfaceless();
    if (!made.context) {
        state.SkipWithError(made.error.c_str());
        return;
    }
    {
        engine::gl::OffscreenOutput output(1280, 720);
        engine::Application::SetScreenSize(1280, 720);
        engine::RuntimeSettings settings;
        settings.headless = false;
        engine::Runtime runtime(settings);
        auto& renderer = runtime.AddSystem(std::make_unique<engine::gl::GlRenderer>(output));
        engine::gl::UiGlPass::AttachTo(renderer);
        OpenMansion(runtime);
        const double cpuBefore = ProcessCpuSeconds();
        for (auto _ : state)
            runtime.StepFixed();
        // Every thread's work, the renderer's included: what two cores have to fit in a frame.
        state.counters["cpuPerFrame_ms"] =
            (ProcessCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations());
        state.counters["drawCalls"] = renderer.lastFrame().drawCalls;
        state.counters["triangles"] = static_cast<double>(renderer.lastFrame().triangles);
        state.counters["hiddenObjects"] = renderer.lastFrame().hiddenObjects;
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
        state.SetLabel(made.context->rendererName());
        game::ShutdownGame();
    }
}
BENCHMARK(BM_MansionFrameOnLlvmpipe)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MansionFrameHeadless(benchmark::State& state) {
    engine::Runtime runtime;
    OpenMansion(runtime);
    for (auto _ : state)
        runtime.StepFixed();
    game::ShutdownGame();
}
BENCHMARK(BM_MansionFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
