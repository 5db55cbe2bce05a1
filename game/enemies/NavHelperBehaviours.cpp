/*
 * Ties level kinds to functions that add components to the root object they are given, so the
 * level's data alone decides which objects wander or teleport.
 */
#include "game/enemies/NavHelperBehaviours.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/MeanderGirl.h"
#include "game/enemies/NavAgent.h"
#include "game/enemies/Teleport.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"

namespace game {
namespace {

using engine::GameObject;

// the wandering girl
constexpr float kGirlSpeed = 0.8f;   ///< a slow drift [m/s]
constexpr float kGirlRadius = 0.2f;  ///< [m]

void AttachGirl(GameObject& root, const LevelObject&) {
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.speed = kGirlSpeed;
    agent.radius = kGirlRadius;
    // NavAgent does the walking and Patrol sets it wandering. Patrol looks for the NavAgent on its
    // own object, so both belong on the root.
    root.AddComponent<NavAgent>();
    root.AddComponent<Patrol>();
    auto& bob = root.AddComponent<MeanderGirl>();
    // The child bobs, not the root, which carries the agent.
    bob.objectToMeander = root.FindChild("girl");
    if (!bob.objectToMeander)
        spdlog::error("{}: no child \"girl\" to bob", root.name());
}

}  // namespace

void NavHelperBehaviours::Register() {
    LevelBehaviours::Register("MeanderGirl", &AttachGirl);
    LevelBehaviours::Register(
        "Teleport", [](GameObject& root, const LevelObject&) { root.AddComponent<Teleport>(); });
}

}  // namespace game
