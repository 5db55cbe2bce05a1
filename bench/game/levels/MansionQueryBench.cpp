// Queries a monster makes in the built Mansion: a path from one end of the house to the other,
// and its 18 m sight cast down the longest corridor.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelSceneBuilder.h"

namespace {

// Loads the Mansion once and steps it twice before any query. The benchmarks query through static
// engine calls rather than through this object, so it has to stay alive for as long as they run.
struct Mansion {
    Mansion() {
        runtime.scenes().Register({"Mansion", [](engine::Scene& scene) {
                                       game::LevelLoadResult result = game::LoadLevelFile(
                                           game::LevelFilePath(NOKTHAR_CONTENT_DIR, "Mansion"));
                                       if (result.ok())
                                           game::BuildLevelScene(scene, *result.level);
                                   }});
        runtime.scenes().LoadSceneNow("Mansion");
        runtime.StepFrames(2);
    }
    // The two patrol nodes farthest apart.
    std::pair<glm::vec3, glm::vec3> FarthestNodes() const {
        auto nodes = engine::GameObject::FindGameObjectsWithTag("node");
        std::pair<glm::vec3, glm::vec3> best{};
        // Starts below zero so that a lone node, at distance 0 from itself, still replaces the
        // zero pair. With no nodes both ends stay at the origin.
        float longest = -1.0f;
        for (auto* a : nodes) {
            for (auto* b : nodes) {
                float d = glm::distance(a->transform().position(), b->transform().position());
                // Straight-line distance, not walking distance. Each pair comes up in both orders
                // and the strict comparison keeps the first: for nodes at 0, 3 and 10 on a line
                // the result is from 0 to 10, and the later 10 to 0 does not replace it.
                if (d > longest) {
                    longest = d;
                    best = {a->transform().position(), b->transform().position()};
                }
            }
        }
        return best;
    }
    engine::Runtime runtime;
};

void BM_PathAcrossTheMansion(benchmark::State& state) {
    Mansion mansion;
    // Searched before the loop, so comparing every node with every other is not timed.
    auto [from, to] = mansion.FarthestNodes();
    std::size_t corners = 0;
    float length = 0.0f;
    for (auto _ : state) {
        engine::NavMeshPath path = engine::NavMesh::CalculatePath(from, to);
        corners = path.corners.size();
        // Measuring the path's length is part of the timed work, along with finding it.
        length = path.Length();
        benchmark::DoNotOptimize(path.corners.data());
    }
    // An empty path would otherwise be reported as a very quick query.
    if (corners == 0)
        state.SkipWithError("no path between the farthest nodes");
    state.counters["corners"] = static_cast<double>(corners);
    state.counters["metres"] = length;
}
BENCHMARK(BM_PathAcrossTheMansion)->Unit(benchmark::kMicrosecond);

// A 0.1 m sphere swept 18 m from the player start along its facing, against what blocks sight.
void BM_SightCast18mInTheMansion(benchmark::State& state) {
    Mansion mansion;
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (!player) {
        state.SkipWithError("no player");
        return;
    }
    // Taken once, 1.6 m above the player's position: a player at height 0 casts from 1.6. Nothing
    // steps the runtime in the loop, so each iteration repeats the same cast.
    const glm::vec3 eye = player->transform().position() + glm::vec3(0.0f, 1.6f, 0.0f);
    const glm::vec3 along = player->transform().forward();
    // Built outside the loop to keep the layer name lookup out of the measured time.
    const engine::LayerMask mask =
        engine::LayerMask::GetMask({"Default", "Walls", "Furniture", "Doors", "LocalPlayer"});
    for (auto _ : state) {
        auto hit = engine::Physics::SphereCast(eye, 0.1f, along, 18.0f, mask);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_SightCast18mInTheMansion);

}  // namespace
