#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyParent.h"

namespace game {

// The Krasue: wanders between the level's patrol nodes, chases the player on sight, goes to
// where the player is when it loses them and kills on contact. The same controller plays the
// Witch (its own model, shout and longer kill, and it answers the witch totems) and the
// player-made Custom monster.
class KrasueManager : public EnemyParent {
public:
    enum class State : int {
        Inactive = 0,
        Patrolling = 1,
        Chasing = 2,
        Attack = 3,
        Empty = 4,  ///< never entered
        CheckLastKnownLocation = 5,
    };

    static constexpr float kTickInterval = 0.1f;           ///< between sight polls [s]
    static constexpr float kCheckFirstWait = 0.3f;         ///< before the search ticks [s]
    static constexpr float kAttackDistanceSquared = 2.0f;  ///< heart to eye, about 1.41 m [m²]
    static constexpr float kReviveSampleRadius = 1.0f;     ///< [m]
    static constexpr float kKillFieldOfView = 50.0f;       ///< [degrees]

    int state = static_cast<int>(State::Inactive);
    std::vector<engine::Ref<engine::GameObject>> nodes;  ///< patrol goals and revive points
    engine::Ref<engine::GameObject> krasueModel;
    engine::Ref<engine::GameObject> witchModel;
    bool forceCheckPlayerPosition = false;  ///< a totem asks to go where the player is now
    engine::NavMeshHit navmeshHit;          ///< of the last revive sampling

    void Revive() override;

protected:
    void Start() override;

public:
    void SetInitialState() override { state = static_cast<int>(State::Patrolling); }
    engine::Routine MainLoop() override;
    engine::Routine FollowMonsterFace() override;
    void PlayerWin() override;

    void GoCheckActivatedTotem(int totemType, float durationMultiplier);
    engine::Routine DoPatrol();
    engine::Routine DoChase();
    engine::Routine DoCheckLastKnownLocation();
    engine::Routine DoAttack();
    bool LeaveOnTick();
    void FindNewTarget();
    void PlayerIsDead();

    State CurrentState() const { return static_cast<State>(state); }

private:
    void SetState(State next) { state = static_cast<int>(next); }
    bool Is(State wanted) const { return state == static_cast<int>(wanted); }
    glm::vec3 PlayerPosition() const;
    // The node farthest from the player, on another floor than the player's when asked; null
    // when there is none.
    engine::GameObject* FarthestNode(bool offThePlayersFloor) const;

    engine::RoutineHandle attack_;
};

}  // namespace game
