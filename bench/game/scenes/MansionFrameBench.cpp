// What a person's machine pays for a Mansion round: whole frames drawn at 1280x720 on the
// software renderer, and the same frames headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include "engine/core/Application.h"
#include "engine/core/HeapTuning.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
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

void OpenMansion(engine::Runtime& runtime, int warmUpFrames) {
    spdlog::set_level(spdlog::level::warn);
    game::InstallGame(runtime, {FreshDataDirectory(), NOKTHAR_CONTENT_DIR});
    game::GameState::level = game::Level::Mansion;
    game::GameState::difficulty = game::Difficulty::Normal;
    game::StartRoundNow();
    runtime.StepFrames(warmUpFrames);
}

// Whether the screen fader lays its colour over the picture this frame.
bool FadeCovers() {
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera->overlayColor() && camera->overlayColor()->a > 0.0f)
            return true;
    }
    return false;
}

// Frames drawn at 1280x720 after `warmUpFrames`, with the CPU time of every thread per frame:
// the renderer's threads included, what two cores have to fit in a frame.
void MeasureDrawnFrames(benchmark::State& state, int warmUpFrames) {
    const float renderScale = static_cast<float>(state.range(0)) / 100.0f;
    engine::HeapTuning::KeepFrameMemory();  // as the game does when it opens a window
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
        renderer.SetRenderScale(renderScale);
        engine::gl::UiGlPass::AttachTo(renderer);
        OpenMansion(runtime, warmUpFrames);
        int fadedFrames = 0;
        const double cpuBefore = ProcessCpuSeconds();
        for (auto _ : state) {
            fadedFrames += FadeCovers() ? 1 : 0;
            runtime.StepFixed();
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["cpuPerFrame_ms"] = (ProcessCpuSeconds() - cpuBefore) * 1e3 / frames;
        state.counters["fadedShare"] = fadedFrames / frames;
        state.counters["drawCalls"] = renderer.lastFrame().drawCalls;
        state.counters["triangles"] = static_cast<double>(renderer.lastFrame().triangles);
        state.counters["hiddenObjects"] = renderer.lastFrame().hiddenObjects;
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.SetLabel(made.context->rendererName());
        game::ShutdownGame();
    }
}

// The round's 2 s fade-in: frames 20 to 110, every mesh uploaded and every shader compiled by
// the first of them.
void BM_MansionFrameOnLlvmpipeFadeIn(benchmark::State& state) {
    MeasureDrawnFrames(state, 20);
}
BENCHMARK(BM_MansionFrameOnLlvmpipeFadeIn)
    ->ArgName("renderScalePercent")
    ->Arg(100)
    ->Arg(50)
    ->Iterations(90)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The round as it is played, the fade long over.
void BM_MansionFrameOnLlvmpipe(benchmark::State& state) {
    MeasureDrawnFrames(state, 240);
}
BENCHMARK(BM_MansionFrameOnLlvmpipe)
    ->ArgName("renderScalePercent")
    ->Arg(100)
    ->Arg(75)
    ->Arg(50)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MansionFrameHeadless(benchmark::State& state) {
    engine::Runtime runtime;
    OpenMansion(runtime, 60);
    for (auto _ : state)
        runtime.StepFixed();
    game::ShutdownGame();
}
BENCHMARK(BM_MansionFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
