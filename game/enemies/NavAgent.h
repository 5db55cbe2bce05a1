#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace game {

// Walks a bit of scenery (a rat, a wandering figure) after a target, re-aimed twice a second;
// with Patrol it wanders from one patrol node to another for ever.
class NavAgent : public engine::Component {
public:
    static constexpr float kFollowInterval = 0.5f;  ///< between re-aims at the target [s]
    static constexpr float kReachedMargin = 0.1f;   ///< beyond the stopping distance [m]

    engine::Ref<engine::GameObject> target;  ///< followed; none stands still
    engine::Ref<engine::NavMeshAgent> agent;
    float targetReachedDistance = 0.5f;  ///< a goal closer than this is reached [m]
    std::vector<engine::Ref<engine::GameObject>> _nodes;  ///< tagged "node" unless set
    engine::RoutineHandle patrolRoutine;

    void StartPatrol();

protected:
    void Awake() override;
    void Start() override;

private:
    void FindNodes();
    engine::Routine Follow();
    engine::Routine PatrolNodes();
};

// Sets its NavAgent wandering between the nodes once it starts (switched on, for the rats).
class Patrol : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
