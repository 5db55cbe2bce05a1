// Cost of the monster's sight test and of a physics step in a furnished room.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;

// Counts the floor, ceiling and two walls as well as the furniture, so Build scatters 200 - 4 =
// 196 furniture boxes. The player's capsule comes on top of these.
constexpr int kBoxes = 200;

// A 20 m x 20 m room: walls, then furniture boxes scattered off the monster's line of sight
// along x = 0, so the 18 m cast runs its whole length past them and ends on the player.
struct FurnishedRoom {
    // The runtime member is constructed before this body runs, so the scene can be registered and
    // loaded on it at once. A benchmark that holds a FurnishedRoom can look up "Player" straight
    // away.
    FurnishedRoom() {
        runtime.scenes().Register({"Room", [](engine::Scene&) { Build(); }});
        runtime.scenes().LoadSceneNow("Room");
    }

    static void Build() {
        int walls = engine::Layers::Register("Walls");
        int furniture = engine::Layers::Register("Furniture");
        int player = engine::Layers::Register("LocalPlayer");
        auto box = [](const char* name, glm::vec3 at, glm::vec3 size, int layer) {
            GameObject& object = GameObject::Create(name);
            object.SetLayer(layer);
            object.transform().SetPosition(at);
            object.AddComponent<engine::BoxCollider>().SetSize(size);
        };
        // Positions are box centres: the floor's top face lies at -0.1 + 0.1 = 0 and the ceiling's
        // underside at 3.1 - 0.1 = 3, which matches the 3 m walls centred at 1.5.
        box("Floor", {0, -0.1f, 10}, {20, 0.2f, 20}, walls);
        box("Ceiling", {0, 3.1f, 10}, {20, 0.2f, 20}, walls);
        box("WallW", {-10, 1.5f, 10}, {0.2f, 3, 20}, walls);
        box("WallE", {10, 1.5f, 10}, {0.2f, 3, 20}, walls);
        // Starts at 4 because the four boxes above already count towards kBoxes.
        for (int i = 4; i < kBoxes; ++i) {
            float side = i % 2 == 0 ? -1.0f : 1.0f;
            // Keeps the sight line clear: the largest box is 0.6 m, so its nearest face is 0.8 -
            // 0.3 = 0.5 m from x = 0, well outside the 0.1 m cast sphere. On the far side 9.0 +
            // 0.3 = 9.3 stays inside the wall face at 9.9.
            glm::vec3 at{side * engine::Random::Range(0.8f, 9.0f),
                         engine::Random::Range(0.3f, 2.5f), engine::Random::Range(0.5f, 19.5f)};
            box("Furniture", at, glm::vec3(engine::Random::Range(0.2f, 0.6f)), furniture);
        }
        GameObject& body = GameObject::Create("Player");
        body.SetLayer(player);
        body.transform().SetPosition({0.0f, 1.0f, 17.5f});
        auto& capsule = body.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
    }

    engine::Runtime runtime;
};

void BM_SightSphereCast18m(benchmark::State& state) {
    FurnishedRoom room;
    // Build registers these layer names, so the room has to be constructed before the mask is
    // made.
    engine::LayerMask sight = engine::LayerMask::GetMask({"Walls", "Furniture", "LocalPlayer"});
    glm::vec3 eye{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    int reached = 0;
    for (auto _ : state) {
        auto hit = engine::Physics::SphereCast(eye, 0.1f, forward, 18.0f, sight);
        // The comparison binds tighter than the && and the hit is tested first, so a miss adds 0
        // without reading a collider. A hit on the player adds 1.
        reached += hit && hit->collider->gameObject().name() == "Player";
        benchmark::DoNotOptimize(hit);
    }
    // Each iteration must have ended on the player. A single cast stopped by furniture, or one
    // that missed, turns the result into an error, since a shorter or empty cast would not be the
    // case being timed.
    if (reached != static_cast<int>(state.iterations()))
        state.SkipWithError("the sight line did not end on the player");
}
BENCHMARK(BM_SightSphereCast18m);

// The same cast after the player moved, so the query first brings moved transforms in.
void BM_SightSphereCastAfterPlayerMoved(benchmark::State& state) {
    FurnishedRoom room;
    engine::LayerMask sight = engine::LayerMask::GetMask({"Walls", "Furniture", "LocalPlayer"});
    engine::Transform& player = GameObject::Find("Player")->transform();
    float sway = 0.0f;
    for (auto _ : state) {
        // Goes 0.05, -0.05, 0.05 and so on, so the player's position differs from the one before
        // in each iteration. The shift stays far below the capsule's 0.3 m radius, so the cast
        // along x = 0 still points at the player.
        sway = sway > 0.0f ? -0.05f : 0.05f;
        player.SetPosition({sway, 1.0f, 17.5f});
        auto hit = engine::Physics::SphereCast({0, 1, 0}, 0.1f, {0, 0, 1}, 18.0f, sight);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_SightSphereCastAfterPlayerMoved);

// One physics step with 200 colliders, a player walking and a piece of meat rolling.
void BM_FixedStep200Colliders(benchmark::State& state) {
    FurnishedRoom room;
    GameObject& meat = GameObject::Create("Meat");
    meat.transform().SetPosition({0.0f, 2.0f, 1.0f});
    meat.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
    meat.AddComponent<engine::Rigidbody>().AddForce({0, 0, 1.5f},
                                                    engine::ForceMode::VelocityChange);
    engine::Transform& player = GameObject::Find("Player")->transform();
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    const float step = 1.0f / 60.0f;
    float z = 17.5f;
    for (auto _ : state) {
        // Walks 0.05 m per step, which is 3 m/s at 60 steps a second. After about (17.5 - 2) /
        // 0.05 = 310 steps the player jumps back to the far end, so the walk can go on for however
        // many iterations are run.
        z = z < 2.0f ? 17.5f : z - 0.05f;
        player.SetPosition({0.0f, 1.0f, z});
        // Steps the physics world directly instead of going through the runtime, so the other
        // systems of a frame stay out of the time.
        world.FixedStep(step);
    }
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
}
BENCHMARK(BM_FixedStep200Colliders);

}  // namespace
