/*
 * Times a crowded HUD twice: as whole frames through the GL renderer with the UI pass attached,
 * and as the UI system's draw list alone, without a GL context. Both load the scene that BuildHud
 * fills, so the difference between them is roughly the cost of drawing and of the rest of the
 * frame. The full version attaches the pass before the scene is loaded and steps two frames before
 * timing.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenOutput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/gl/UiGlPass.h"

namespace {

constexpr int kImages = 200;
constexpr int kLabels = 40;

// A busy level HUD at 1280x720: counters, buttons with labels, a timer pie and filled bars.
void BuildHud() {
    // The root that every icon and label is parented to. It carries the canvas, so the whole HUD
    // is laid out and drawn as one.
    auto& canvasObject = engine::GameObject::Create("Hud");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    for (int i = 0; i < kImages; ++i) {
        auto& object = engine::GameObject::Create("Icon" + std::to_string(i), &canvasObject);
        // Twenty columns and ten rows of 80-unit icons, 90 apart across and 100 apart in y. Icon
        // 47 is column 7 of row 2, at 60 + 7 * 90 = 690 and 60 + 2 * 100 = 260.
        object.AddComponent<engine::RectTransform>().SetAnchored(
            {0, 0}, {60.0f + (i % 20) * 90.0f, 60.0f + (i / 20) * 100.0f}, {80, 80});
        auto& image = object.AddComponent<engine::Image>();
        // Red steps through five values from 0.2 to 0.8, and the alpha of 0.8 makes the icons
        // translucent.
        image.color = {0.2f + (i % 5) * 0.15f, 0.5f, 0.8f, 0.8f};
        // A quarter of the icons are partly filled. Of these 50, the multiples of 8 are pies and
        // the rest bars: icon 8 is radial, icon 4 horizontal.
        if (i % 4 == 0) {
            image.type = engine::ImageType::Filled;
            image.fillMethod =
                i % 8 == 0 ? engine::FillMethod::Radial360 : engine::FillMethod::Horizontal;
            image.fillAmount = 0.6f;
        }
        if (i % 10 == 0)
            object.AddComponent<engine::Button>();
    }
    for (int i = 0; i < kLabels; ++i) {
        auto& object = engine::GameObject::Create("Label" + std::to_string(i), &canvasObject);
        object.AddComponent<engine::RectTransform>().SetAnchored(
            {0, 0}, {200.0f + (i % 8) * 220.0f, 80.0f + (i / 8) * 200.0f}, {200, 60});
        auto& text = object.AddComponent<engine::Text>();
        // The colour tags make each label a rich text with three runs, of which only the number is
        // tinted: label 7 reads "Bags 7/8". The numbers differ, so no two labels have the same
        // string.
        text.text = "Bags <color=#FFCC00>" + std::to_string(i) + "</color>/8";
        text.fontSize = 36.0f;
    }
}

// A frame with no camera but the HUD: clear, build the draw list, draw it, wait for it.
void BM_HudFrameOnLlvmpipe(benchmark::State& state) {
    auto made = engine::gl::EglContext::CreateSurfaceless();
    if (!made.context) {
        state.SkipWithError(made.error.c_str());
        return;
    }
    {
        // As the context must outlive all that was made with it, the output, runtime, renderer and
        // pass live in this inner block and are gone before made.context is destroyed.
        engine::gl::OffscreenOutput output(1280, 720);
        engine::Runtime runtime;
        auto& renderer = runtime.AddSystem(std::make_unique<engine::gl::GlRenderer>(output));
        auto& pass = engine::gl::UiGlPass::AttachTo(renderer);
        runtime.scenes().Register({"Hud", [](engine::Scene&) { BuildHud(); }});
        runtime.scenes().LoadSceneNow("Hud");
        runtime.StepFrames(2);  // glyphs rendered and uploaded before timing
        for (auto _ : state)
            runtime.StepFrames(1);
        // Taken from the UI pass and not from the renderer, so the numbers cover the HUD alone.
        state.counters["drawCalls"] = pass.lastFrame().drawCalls;
        state.counters["vertices"] = static_cast<double>(pass.lastFrame().vertices);
        state.SetLabel(made.context->rendererName());
    }
}
BENCHMARK(BM_HudFrameOnLlvmpipe)->Unit(benchmark::kMillisecond)->UseRealTime();

// The toolkit side alone: walking the canvases, laying out text, filling the draw list.
void BM_HudDrawListBuild(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.scenes().Register({"Hud", [](engine::Scene&) { BuildHud(); }});
    runtime.scenes().LoadSceneNow("Hud");
    // There is no output here, so the size for the layout is set by hand to that of the frame
    // benchmark.
    engine::Application::SetScreenSize(1280, 720);
    engine::UiSystem& ui = engine::UiSystem::Current();
    for (auto _ : state) {
        const engine::UiDrawList& list = ui.BuildDrawList();
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // Reads the list that the UI system keeps, as the reference returned in the loop is out of
    // scope by now.
    state.counters["vertices"] = static_cast<double>(ui.drawList().vertices().size());
    state.counters["commands"] = static_cast<double>(ui.drawList().commands().size());
}
BENCHMARK(BM_HudDrawListBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
