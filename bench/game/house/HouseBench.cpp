/*
 * Times two pieces of house code: a runtime frame with one tap queued, and a stable sort of 64
 * names. For the tap, a registered callback fills the scene once, and the timed loop then only
 * queues the tap and steps a frame. The layer table is static state, so it is reset before the
 * scene is built and again at the end.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/house/AlphanumLightmapComparatorFast.h"
#include "game/house/Interactable.h"
#include "game/house/InteractionManager.h"

namespace {

class Prop : public game::Interactable {
public:
    void Clicked() override { InteractionEnd(); }
};

// One frame of a furnished room (200 props, walls of colliders on "Interactable") in which a
// finger lands on a prop: the whole tap test with its sphere cast.
void BM_FrameWithTap(benchmark::State& state) {
    engine::Layers::ResetToDefaults();
    const int interactable = engine::Layers::Register("Interactable");
    engine::Application::SetScreenSize(1280, 720);
    engine::Runtime runtime;
    runtime.AddSystem(std::make_unique<engine::InputSystem>());
    // The callback holds the layer number by reference, so it has to run while this function is
    // still active, as it does in LoadSceneNow below.
    runtime.scenes().Register(
        {"Room", [&](engine::Scene&) {
             engine::GameObject::Create("Interaction").AddComponent<game::InteractionManager>();
             auto& eyes = engine::GameObject::Create("Camera");
             eyes.SetTag("MainCamera");
             eyes.transform().SetPosition({0.0f, 1.7f, 0.0f});
             eyes.AddComponent<engine::Camera>();
             for (int i = 0; i < 200; ++i) {
                 auto& prop = engine::GameObject::Create("Prop");
                 prop.SetLayer(interactable);
                 // Integer division makes 10 rows of 20: x runs from -10 to 9 and z from 1 to 10.
                 // Prop 10 lands at (0, 1.7, 1), level with the camera.
                 prop.transform().SetPosition(
                     {static_cast<float>(i % 20) - 10.0f, 1.7f, 1.0f + static_cast<float>(i / 20)});
                 prop.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.4f));
                 prop.AddComponent<Prop>();
             }
         }});
    runtime.scenes().LoadSceneNow("Room");
    runtime.StepFrames(2);
    for (auto _ : state) {
        // The centre of the 1280x720 screen set above, queued again for each frame.
        engine::Input::QueueTap({640.0f, 360.0f});
        runtime.StepFrames(1);
    }
    engine::Layers::ResetToDefaults();
}
BENCHMARK(BM_FrameWithTap);

// Preparing a light set: 64 baked maps sorted by name in natural order.
void BM_SortLightmapNames(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 63; i >= 0; --i)
        names.push_back("Lightmap-" + std::to_string(i) + "_comp_light");
    for (auto _ : state) {
        // A fresh copy each time, since sorting in place would hand later iterations sorted input;
        // the copy is part of the measured time.
        std::vector<std::string> sorted = names;
        std::stable_sort(sorted.begin(), sorted.end(), game::AlphanumLightmapComparatorFast{});
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortLightmapNames);

}  // namespace
