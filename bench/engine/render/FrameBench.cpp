/*
 * Times whole rendered frames of two scenes, and the building of a draw list on its own. The frame
 * benchmarks create a surfaceless GL context, then the offscreen output, the runtime and the
 * renderer, load their scene, step two frames to warm up and only then enter the timed loop. Their
 * counters come from the renderer's last frame, so they are read while the runtime still lives.
 * The draw list benchmark needs no GL context and reuses the first scene with its main camera.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenOutput.h"

namespace {

constexpr int kProps = 2000;
constexpr int kLamps = 16;

// A level-sized room: ~2000 primitive props on a 40 m square, 16 lamps, the horror look on.
void BuildRoom() {
    const engine::PrimitiveType shapes[] = {
        engine::PrimitiveType::Cube, engine::PrimitiveType::Sphere, engine::PrimitiveType::Cylinder,
        engine::PrimitiveType::Capsule};
    std::shared_ptr<engine::Material> materials[4];
    for (int i = 0; i < 4; ++i) {
        // Shapes and materials are both picked by i % 4, so they go in step: the capsules get the
        // one "Custom/Collectible" material and the other three shapes a "Standard" one each.
        // Every material is shared by 500 props.
        materials[i] =
            std::make_shared<engine::Material>(i == 3 ? "Custom/Collectible" : "Standard");
        materials[i]->SetColor({0.3f + 0.2f * i, 0.6f, 0.9f - 0.2f * i, 1.0f});
    }
    for (int i = 0; i < kProps; ++i) {
        auto& prop = engine::MeshRenderer::CreatePrimitive(shapes[i % 4], "Prop", materials[i % 4]);
        // Lays the props out in 50 columns and 40 rows, 0.8 m apart. The integer division has to
        // happen before the cast to give whole rows: prop 125 is column 25 of row 2, so x = 25 *
        // 0.8 - 20 = 0 and z = 2 * 0.8 + 1 = 2.6.
        const float x = static_cast<float>(i % 50) * 0.8f - 20.0f;
        const float z = static_cast<float>(i / 50) * 0.8f + 1.0f;
        // The height cycles through -1.0, -0.4 and 0.2, so neighbours in a row are not level with
        // each other.
        prop.transform().SetPosition({x, static_cast<float>(i % 3) * 0.6f - 1.0f, z});
        prop.transform().SetLocalScale(glm::vec3(0.5f));
    }
    for (int i = 0; i < kLamps; ++i) {
        auto& lamp = engine::GameObject::Create("Lamp");
        // A grid of 4 by 4 lamps: x is -15, -5, 5 or 15 and z is 4, 12, 20 or 28. With a range of
        // 9 m and neighbours 10 m and 8 m apart, their lit areas overlap.
        lamp.transform().SetPosition({static_cast<float>(i % 4) * 10.0f - 15.0f, 2.0f,
                                      static_cast<float>(i / 4) * 8.0f + 4.0f});
        auto& light = lamp.AddComponent<engine::Light>();
        light.range = 9.0f;
    }
    // BM_DrawListBuild takes Camera::main() as a reference, so this scene has to provide a camera
    // which that lookup finds.
    auto& eye = engine::GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 1.6f, -2});
    eye.transform().SetEulerAngles({15, 0, 0});
    eye.AddComponent<engine::Camera>();
    engine::Shader::SetGlobalFloat("_FalloffFactor", 0.1f);
    engine::Shader::SetGlobalFloat("_DesaturationLevel", 0.3f);
}

// One whole frame at 1280x720 drawn on Mesa's software renderer and waited for.
void BM_FrameOnLlvmpipe(benchmark::State& state) {
    auto made = engine::gl::EglContext::CreateSurfaceless();
    if (!made.context) {
        state.SkipWithError(made.error.c_str());
        return;
    }
    {
        // The inner block makes the output, the runtime and its renderer go away before
        // made.context does, because GL objects must be released while their context still exists.
        // Within the block the output is declared first, so it outlives the renderer that draws to
        // it.
        engine::gl::OffscreenOutput output(1280, 720);
        engine::Runtime runtime;
        auto& renderer = runtime.AddSystem(std::make_unique<engine::gl::GlRenderer>(output));
        runtime.scenes().Register({"Room", [](engine::Scene&) { BuildRoom(); }});
        runtime.scenes().LoadSceneNow("Room");
        runtime.StepFrames(2);  // uploads done before timing
        for (auto _ : state)
            runtime.StepFrames(1);
        state.counters["drawCalls"] = renderer.lastFrame().drawCalls;
        state.counters["triangles"] = static_cast<double>(renderer.lastFrame().triangles);
        // A rate counter is divided by the elapsed time, which is wall time here: 100 frames in 2
        // s show as 50.
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
        state.SetLabel(made.context->rendererName());
    }
}
// Wall time is the measure because the software renderer rasterises on worker threads, whose work
// the calling thread's CPU time would leave out.
BENCHMARK(BM_FrameOnLlvmpipe)->Unit(benchmark::kMillisecond)->UseRealTime();

// Adds the user and system time of all threads in the process since it started, so only the
// difference between two calls is of use. A timeval of 2 s and 500000 us becomes 2.5.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

constexpr int kBoxes = 600;
constexpr int kBoxLamps = 8;

// The side-by-side scene for comparing renderers: 600 boxes of 0.5 m in a 30 x 20 grid on a
// 40 m floor, lit by 8 point lamps, seen from head height at the grid's near edge.
void BuildBoxesFloorAndLamps() {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor({0.7f, 0.6f, 0.5f, 1.0f});
    auto& floor =
        engine::MeshRenderer::CreatePrimitive(engine::PrimitiveType::Cube, "Floor", material);
    // The cube is 0.1 m thick after scaling, so its top face lies at -0.05 + 0.05 = 0. The 0.5 m
    // boxes, centred at 0.25, stand exactly on it.
    floor.transform().SetPosition({0.0f, -0.05f, 10.0f});
    floor.transform().SetLocalScale({40.0f, 0.1f, 40.0f});
    for (int i = 0; i < kBoxes; ++i) {
        auto& box =
            engine::MeshRenderer::CreatePrimitive(engine::PrimitiveType::Cube, "Box", material);
        // Thirty columns 1.2 m apart run from -17.4 to 29 * 1.2 - 17.4 = 17.4, so the grid is
        // centred on the camera's x = 0. The twenty rows run from z = 1 to 23.8.
        box.transform().SetPosition({static_cast<float>(i % 30) * 1.2f - 17.4f, 0.25f,
                                     static_cast<float>(i / 30) * 1.2f + 1.0f});
        box.transform().SetLocalScale(glm::vec3(0.5f));
    }
    for (int i = 0; i < kBoxLamps; ++i) {
        auto& lamp = engine::GameObject::Create("Lamp");
        // Two rows of four lamps, at z = 5 and z = 17.
        lamp.transform().SetPosition({static_cast<float>(i % 4) * 10.0f - 15.0f, 2.5f,
                                      static_cast<float>(i / 4) * 12.0f + 5.0f});
        auto& light = lamp.AddComponent<engine::Light>();
        light.range = 10.0f;
    }
    auto& eye = engine::GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 1.7f, -1.0f});
    eye.transform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    eye.AddComponent<engine::Camera>();
}

// Wall time of a frame of that scene at 1280x720 on Mesa's software renderer (run it with
// LP_NUM_THREADS=2 on 2 cores), and the CPU time of all threads per frame.
void BM_BoxesFloorAndLampsOnLlvmpipe(benchmark::State& state) {
    auto made = engine::gl::EglContext::CreateSurfaceless();
    if (!made.context) {
        state.SkipWithError(made.error.c_str());
        return;
    }
    {
        engine::gl::OffscreenOutput output(1280, 720);
        engine::Runtime runtime;
        auto& renderer = runtime.AddSystem(std::make_unique<engine::gl::GlRenderer>(output));
        runtime.scenes().Register({"Boxes", [](engine::Scene&) { BuildBoxesFloorAndLamps(); }});
        runtime.scenes().LoadSceneNow("Boxes");
        runtime.StepFrames(2);  // uploads done before timing
        // Read after the warm-up frames, so the CPU time spent on loading and uploads is not
        // charged to the timed frames.
        const double cpuBefore = ProcessCpuSeconds();
        for (auto _ : state)
            runtime.StepFrames(1);
        const double frames = static_cast<double>(state.iterations());
        // The sum over all threads can exceed the frame's wall time: 1.2 CPU seconds over 100
        // frames give 12 ms per frame, even if two busy cores finished each one in about 6 ms.
        state.counters["cpuPerFrame_ms"] = (ProcessCpuSeconds() - cpuBefore) * 1e3 / frames;
        state.counters["drawCalls"] = renderer.lastFrame().drawCalls;
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.SetLabel(made.context->rendererName());
    }
}
BENCHMARK(BM_BoxesFloorAndLampsOnLlvmpipe)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scene side alone: culling, lamp choice and sorting for the same room.
void BM_DrawListBuild(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.scenes().Register({"Room", [](engine::Scene&) { BuildRoom(); }});
    runtime.scenes().LoadSceneNow("Room");
    // No offscreen output exists in this benchmark, so the screen size is given by hand, the same
    // 1280x720 as in the frame benchmarks.
    engine::Application::SetScreenSize(1280, 720);
    engine::DrawList list;
    const engine::Camera& camera = *engine::Camera::main();
    for (auto _ : state) {
        list.Build(camera);
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
