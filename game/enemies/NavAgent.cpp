/*
 * Two routines share one target. Follow sends the agent to wherever the target stands at each
 * interval, while PatrolNodes only changes which node the target is. A patrol therefore moves
 * nothing by itself and needs Follow, started in Start, to run beside it.
 */
#include "game/enemies/NavAgent.h"

#include "engine/core/Random.h"
#include "engine/routine/Waits.h"

namespace game {

// A level builds its nodes after some of its walkers: what Awake misses, Start finds.
void NavAgent::FindNodes() {
    if (!_nodes.empty())
        return;
    for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node"))
        _nodes.emplace_back(node);
}

void NavAgent::Awake() {
    FindNodes();
}

void NavAgent::Start() {
    FindNodes();
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    // The margin lets a goal count as reached although the agent halts short of it: a stopping
    // distance of 0.5 m gives 0.6 m.
    if (agent)
        targetReachedDistance = agent->stoppingDistance + kReachedMargin;
    StartRoutine(Follow());
}

void NavAgent::StartPatrol() {
    // The old patrol ends first, or two would keep overwriting the same target.
    StopRoutine(patrolRoutine);
    patrolRoutine = StartRoutine(PatrolNodes());
}

engine::Routine NavAgent::Follow() {
    while (true) {
        co_await engine::Wait(kFollowInterval);
        if (target && agent && agent->isActiveAndEnabled())
            agent->SetDestination(target->transform().position());
    }
}

engine::Routine NavAgent::PatrolNodes() {
    while (!_nodes.empty()) {
        target = _nodes[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(_nodes.size())))];
        co_await engine::NextFrame();
        while (agent && agent->pathPending())
            co_await engine::Wait(kFollowInterval);
        co_await engine::NextFrame();
        while (agent && agent->remainingDistance() >= targetReachedDistance)
            co_await engine::Wait(kFollowInterval);
    }
}

void Patrol::Start() {
    if (auto* walker = gameObject().GetComponent<NavAgent>())
        walker->StartPatrol();
}

}  // namespace game
