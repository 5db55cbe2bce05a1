#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/Difficulty.h"
#include "game/enemies/HuntingMonster.h"

namespace game {

// The dog: walks between patrol nodes, comes to sniff out the player at regular intervals, runs
// when it chases, kills from 2 m and can be drawn off with a piece of meat, which it eats for a
// few seconds.
class DogManager : public HuntingMonster {
public:
    static constexpr float kAttackDistanceSquared = 4.0f;  ///< heart to eye, 2 m [m²]
    static constexpr float kEatWalkOn = 0.25f;             ///< still walking to the meat [s]
    static constexpr float kEatBeforeSound = 1.0f;         ///< [s]
    static constexpr float kEatAfterSound = 4.0f;          ///< [s]
    static constexpr float kKillFieldOfView = 35.0f;       ///< [degrees]
    static constexpr float kStartToFade = 0.5f;            ///< [s]
    static constexpr float kFadeToEnd = 0.4f;              ///< [s]

    // Seconds between two sniffs, by difficulty: the easy ones effectively never.
    static float MaxPatrolTimeFor(Difficulty difficulty);

    bool meatFound = false;            ///< a piece caught its attention
    float maxPatrolTime = 999.0f;      ///< between sniffs [s]
    float patrolTime = 0.0f;           ///< game time the sniff interval restarted [s]
    bool checkPlayerLocation = false;  ///< a sniff is due

    void Revive() override;

protected:
    void Start() override;
    void Update() override;

public:
    void MeatFound();
    void GoForTheMeatPiece(engine::Transform& meatT);
    engine::Routine DoPatrol() override;
    engine::Routine DoChase() override;
    engine::Routine DoCheckLastKnownLocation() override;
    engine::Routine DoAttack() override;
    engine::Routine DoEat();

private:
    void RestartSniffInterval();
    // Meat, a door, sight, arrival and, on patrol, a due sniff; true when the walk ends in a
    // new state. On patrol, meat and sight restart the sniff interval too.
    bool LeaveOnTick(bool onPatrol);
    // Meat or a door; on patrol, meat restarts the sniff interval too.
    bool LeaveForMeatOrDoor(bool onPatrol);
    bool InterruptsChase() override;
    engine::Routine DoOwnStates() override;
    // The farthest node from the player, off the player's floor when one is; null with none.
    engine::GameObject* FarthestNode() const;
};

}  // namespace game
