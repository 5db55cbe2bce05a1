/*
 * Times two per-frame costs on their own: moving a character among colliders and advancing an
 * animator's motions. Each benchmark registers a scene whose builder hands a component back
 * through a captured pointer, loads it at once so that the pointer is set, and then calls that
 * component directly in the timed loop. The runtime is declared first because it must outlive that
 * use.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/BobMotion.h"
#include "engine/anim/LungeMotion.h"
#include "engine/character/CharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

namespace {

engine::BoxCollider& Box(const std::string& name, glm::vec3 centre, glm::vec3 size) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetPosition(centre);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    return box;
}

// A furnished 10 m room: walls, a staircase and a grid of crates and table-high blocks.
void FurnishedRoom() {
    // Centred half a metre down and 1 m thick, so the walking surface is at y = 0.
    Box("Floor", {0.0f, -0.5f, 0.0f}, {12.0f, 1.0f, 12.0f});
    // The walls are 0.5 m thick and centred at 5.25, which puts their inner faces at 5 m and
    // leaves 10 m between them.
    Box("WallN", {0.0f, 1.5f, 5.25f}, {10.0f, 3.0f, 0.5f});
    Box("WallS", {0.0f, 1.5f, -5.25f}, {10.0f, 3.0f, 0.5f});
    Box("WallE", {5.25f, 1.5f, 0.0f}, {0.5f, 3.0f, 10.0f});
    Box("WallW", {-5.25f, 1.5f, 0.0f}, {0.5f, 3.0f, 10.0f});
    // Every step is a block standing on the floor, its centre at half its height: the first is 0.2
    // m high, the tenth 2 m.
    for (int i = 0; i < 10; ++i)
        Box("Step", {4.0f, 0.1f * (i + 1), -4.5f + 0.3f * i}, {1.0f, 0.2f * (i + 1), 0.3f});
    // Four columns by five rows make 20 crates; the last column ends at x = 2.8, clear of the
    // stairs, which begin at 3.5.
    for (int x = -4; x <= 2; x += 2) {
        for (int z = -4; z <= 4; z += 2)
            Box("Crate", {x + 0.5f, 0.4f, z + 0.5f}, {0.6f, 0.8f, 0.6f});
    }
}

// One player-sized capsule walking round the room: the sweeps, steps and ground snap of a
// frame's move, against the colliders nearby.
void BM_CharacterMoveInFurnishedRoom(benchmark::State& state) {
    engine::Runtime runtime;
    engine::CharacterController* body = nullptr;
    runtime.scenes().Register({"Room", [&](engine::Scene&) {
                                   FurnishedRoom();
                                   engine::GameObject& player =
                                       engine::GameObject::Create("Player");
                                   auto& capsule = player.AddComponent<engine::CapsuleCollider>();
                                   capsule.SetRadius(0.3f);
                                   capsule.SetHeight(1.8f);
                                   // Half the height, so the object's origin is at the capsule's
                                   // feet.
                                   capsule.SetCenter({0.0f, 0.9f, 0.0f});
                                   body = &player.AddComponent<engine::CharacterController>();
                               }});
    runtime.scenes().LoadSceneNow("Room");
    // Run before the timed loop, so the first frames after the load are not measured.
    runtime.StepFrames(2);
    float angle = 0.0f;
    for (auto _ : state) {
        // Steps of 0.075 m turning 0.02 rad each would trace a circle of 3.75 m radius if nothing
        // were in the way, closing after about 314 moves.
        angle += 0.02f;
        glm::vec3 walk{std::cos(angle), 0.0f, std::sin(angle)};
        // 4.5 m/s at 60 frames a second, with a slight downward push to keep the floor involved.
        benchmark::DoNotOptimize(body->Move(walk * (4.5f / 60.0f) + glm::vec3(0, -0.01f, 0)));
    }
}
BENCHMARK(BM_CharacterMoveInFurnishedRoom);

// An animator with a gait bob and an attack lunge on each of a monster's parts.
void BM_AnimatorAdvance(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Animator* animator = nullptr;
    runtime.scenes().Register({"Monster", [&](engine::Scene&) {
                                   engine::GameObject& body = engine::GameObject::Create("Monster");
                                   animator = &body.AddComponent<engine::Animator>();
                                   // Two motions for each part, so the arguments 4 and 16 advance
                                   // 8 and 32 motions.
                                   for (int i = 0; i < state.range(0); ++i) {
                                       auto& part = engine::GameObject::Create("Part", &body);
                                       auto& bob = animator->AddMotion<engine::BobMotion>(part);
                                       // Must match the name set after the load, which gives the
                                       // bob its speed.
                                       bob.speedParameter = "agent_speed";
                                       animator->AddMotion<engine::LungeMotion>(part);
                                   }
                               }});
    runtime.scenes().LoadSceneNow("Monster");
    animator->SetFloat("agent_speed", 1.5f);
    int frame = 0;
    for (auto _ : state) {
        // An attack every 30 frames, or half a second of animated time, so the lunges are part of
        // the measured work.
        if (++frame % 30 == 0)
            animator->SetTrigger("attack");
        animator->Advance(1.0f / 60.0f);
    }
}
BENCHMARK(BM_AnimatorAdvance)->Arg(4)->Arg(16);

}  // namespace
