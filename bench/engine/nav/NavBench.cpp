#include <benchmark/benchmark.h>

#include "HouseLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshQuery.h"

namespace engine::bench {
namespace {

const NavMeshGeometry& House() {
    static const NavMeshGeometry geometry = HouseLayout{}.Build();
    return geometry;
}

// Level load: the whole three-floor house, from geometry to a ready navmesh, with the default
// settings and with one and two build threads (what a small machine gets).
void BM_BuildThreeFloorHouse(benchmark::State& state) {
    NavMeshBuildSettings settings;
    settings.buildThreads = static_cast<int>(state.range(0));
    const NavMeshBuilder builder(settings);
    int polygons = 0;
    for (auto _ : state) {
        NavMeshBuildResult result = builder.Build(House());
        if (!result.ok()) {
            state.SkipWithError(result.message.c_str());
            return;
        }
        polygons = result.data.polygonCount();
        benchmark::DoNotOptimize(result.data.mesh());
    }
    state.counters["boxes"] = static_cast<double>(House().boxes().size());
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildThreeFloorHouse)
    ->ArgName("threads")
    ->Arg(0)  // the default: one per core, up to 8
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

struct BuiltHouse {
    NavMeshData data;
    std::unique_ptr<NavMeshQuery> query;
};

const BuiltHouse& Built() {
    static const BuiltHouse built = [] {
        BuiltHouse house;
        house.data = NavMeshBuilder().Build(House()).data;
        if (house.data)
            house.query = std::make_unique<NavMeshQuery>(*house.data.mesh());
        return house;
    }();
    return built;
}

// A monster sent from the ground floor's first room to the top floor's far corner.
void BM_PathAcrossTheHouse(benchmark::State& state) {
    const BuiltHouse& house = Built();
    if (!house.query) {
        state.SkipWithError("the house did not build");
        return;
    }
    const HouseLayout layout;
    NavMeshPath path;
    for (auto _ : state) {
        path = house.query->CalculatePath(layout.GroundCorner(), layout.TopCorner());
        benchmark::DoNotOptimize(path.corners.data());
    }
    if (path.status != NavMeshPathStatus::Complete)
        state.SkipWithError("no complete path across the house");
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["length_m"] = path.Length();
}
BENCHMARK(BM_PathAcrossTheHouse)->Unit(benchmark::kMicrosecond);

// The sampling a monster does when it picks a destination.
void BM_SamplePosition(benchmark::State& state) {
    const BuiltHouse& house = Built();
    if (!house.query) {
        state.SkipWithError("the house did not build");
        return;
    }
    const glm::vec3 point{31.0f, 3.8f, 17.0f};
    for (auto _ : state)
        benchmark::DoNotOptimize(house.query->SamplePosition(point, 3.5f));
}
BENCHMARK(BM_SamplePosition);

// One frame of a crowd of agents patrolling across the ground floor.
void BM_AgentsFrame(benchmark::State& state) {
    const int agentCount = static_cast<int>(state.range(0));
    Runtime runtime;
    runtime.scenes().Register({"House", [](Scene& scene) {
                                   NavMesh::Current().Load(NavMeshBuilder().Build(House()).data,
                                                           &scene);
                               }});
    runtime.scenes().LoadSceneNow("House");
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < agentCount; ++i) {
        GameObject& object = GameObject::Create("Agent");
        object.transform().SetPosition({1.5f + 6.0f * static_cast<float>(i % 10), 0.0f,
                                        1.5f + 5.0f * static_cast<float>(i / 10)});
        agents.push_back(&object.AddComponent<NavMeshAgent>());
    }
    runtime.StepFixed();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 300 == 0) {  // a new goal every five seconds
            for (std::size_t i = 0; i < agents.size(); ++i)
                agents[i]->SetDestination({58.5f - 6.0f * static_cast<float>(i % 10), 0.0f,
                                           38.5f - 5.0f * static_cast<float>(frame % 7)});
        }
        runtime.StepFixed();
    }
}
BENCHMARK(BM_AgentsFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine::bench
