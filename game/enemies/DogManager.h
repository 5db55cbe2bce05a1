#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/Difficulty.h"
#include "game/enemies/EnemyParent.h"

namespace game {

// The dog: walks between patrol nodes, comes to sniff out the player at regular intervals, runs
// when it chases, kills from 2 m and can be drawn off with a piece of meat, which it eats for a
// few seconds.
class DogManager : public EnemyParent {
public:
    enum class State : int {
        Inactive = 0,
        Patrolling = 1,
        Chasing = 2,
        Attack = 3,
        Empty = 4,  ///< never entered
        CheckLastKnownLocation = 5,
        Eating = 6,
    };

    static constexpr float kTickInterval = 0.1f;           ///< between sight polls [s]
    static constexpr float kCheckFirstWait = 0.3f;         ///< before the search ticks [s]
    static constexpr float kAttackDistanceSquared = 4.0f;  ///< heart to eye, 2 m [m²]
    static constexpr float kEatWalkOn = 0.25f;             ///< still walking to the meat [s]
    static constexpr float kEatBeforeSound = 1.0f;         ///< [s]
    static constexpr float kEatAfterSound = 4.0f;          ///< [s]
    static constexpr float kKillFieldOfView = 35.0f;       ///< [degrees]
    static constexpr float kStartToFade = 0.5f;            ///< [s]
    static constexpr float kFadeToEnd = 0.4f;              ///< [s]

    // Seconds between two sniffs, by difficulty: the easy ones effectively never.
    static float MaxPatrolTimeFor(Difficulty difficulty);

    int state = static_cast<int>(State::Inactive);
    std::vector<engine::Ref<engine::GameObject>> nodes;  ///< patrol goals and revive points
    bool meatFound = false;                              ///< a piece caught its attention
    float maxPatrolTime = 999.0f;                        ///< between sniffs [s]
    float patrolTime = 0.0f;           ///< game time the sniff interval restarted [s]
    bool checkPlayerLocation = false;  ///< a sniff is due

    void Revive() override;

protected:
    void Start() override;
    void Update() override;

public:
    void SetInitialState() override { state = static_cast<int>(State::Patrolling); }
    engine::Routine MainLoop() override;
    void PlayerWin() override;

    void MeatFound();
    void GoForTheMeatPiece(engine::Transform& meatT);
    engine::Routine DoPatrol();
    engine::Routine DoChase();
    engine::Routine DoCheckLastKnownLocation();
    engine::Routine DoAttack();
    engine::Routine DoEat();
    void FindNewTarget();

    State CurrentState() const { return static_cast<State>(state); }
    bool IsKilling() const;  ///< the kill sequence plays

private:
    void SetState(State next) { state = static_cast<int>(next); }
    bool Is(State wanted) const { return state == static_cast<int>(wanted); }
    glm::vec3 PlayerPosition() const;
    void RestartSniffInterval();
    // The farthest node from the player, off the player's floor when one is; null with none.
    engine::GameObject* FarthestNode() const;

    engine::RoutineHandle attack_;
};

}  // namespace game
