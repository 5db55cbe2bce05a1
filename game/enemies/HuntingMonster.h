#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyParent.h"

namespace game {

// The hunt the Krasue, Charlie and the dog share: a state loop of patrol, chase, search and
// kill, the patrol nodes, the kill run beside the loop and the comeback after a revive. Each
// controller writes its own patrol, search and kill.
class HuntingMonster : public EnemyParent {
public:
    enum class State : int {
        Inactive = 0,
        Patrolling = 1,
        Chasing = 2,
        Attack = 3,
        Empty = 4,  ///< never entered
        CheckLastKnownLocation = 5,
        Eating = 6,  ///< the dog's alone
    };

    static constexpr float kTickInterval = 0.1f;    ///< between sight polls [s]
    static constexpr float kCheckFirstWait = 0.3f;  ///< before the search ticks [s]

    int state = static_cast<int>(State::Inactive);
    std::vector<engine::Ref<engine::GameObject>> nodes;  ///< patrol goals and revive points
    engine::NavMeshHit navmeshHit;                       ///< of the last revive sampling

    void SetInitialState() override { SetState(State::Patrolling); }
    engine::Routine MainLoop() override;
    void PlayerWin() override;

    // A random node becomes the patrol goal.
    void FindNewTarget();
    // Double mode: the partner's kill freezes this one.
    void PlayerIsDead();
    bool IsKilling() const;  ///< the kill sequence plays
    State CurrentState() const { return static_cast<State>(state); }

protected:
    // Takes the nodes and the round's messages, then the shared start.
    void Start() override;

    void SetState(State next) { state = static_cast<int>(next); }
    bool Is(State wanted) const { return state == static_cast<int>(wanted); }

    virtual engine::Routine DoPatrol() = 0;
    virtual engine::Routine DoChase() = 0;
    virtual engine::Routine DoCheckLastKnownLocation() = 0;
    virtual engine::Routine DoAttack() = 0;
    // What the loop runs after the shared states; a frame unless a controller has its own.
    virtual engine::Routine DoOwnStates();

    // Runs at the player until a door, lost sight or reach ends it, with the chase flag up.
    engine::Routine Chase(float attackDistanceSquared);
    // Where the chase runs to: the player's root unless a controller aims elsewhere.
    virtual glm::vec3 ChaseAim() const { return PlayerPosition(); }
    // A controller's own reasons to end a chase, before the shared ones.
    virtual bool InterruptsChase() { return false; }

    glm::vec3 PlayerPosition() const;
    // The player's heart within reach of the eye; squared distance [m²].
    bool HeartWithin(float distanceSquared) const;
    // Door, sight, arrival, in that order; true when the walk ends in a new state.
    bool LeaveWalkOnTick();
    // The spot farthest from the player, off the player's floor when asked; null with none.
    engine::GameObject* FarthestFromPlayer(
        const std::vector<engine::Ref<engine::GameObject>>& spots, bool offThePlayersFloor) const;
    // The point on the mesh under a spot, within a radius [m]; the spot itself off the mesh.
    glm::vec3 OnTheMeshNear(const glm::vec3& spot, float radius);
    // The start of a revive: a kill still playing out must not put the revived monster to rest.
    void StopKill();
    // The end of a revive: back at a place, patrolling, its loop running again.
    void ComeBackAt(const glm::vec3& place);

    engine::RoutineHandle attack_;
};

}  // namespace game
