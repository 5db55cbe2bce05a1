#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/enemies/HuntingMonster.h"

namespace game {

// The Krasue: wanders between the level's patrol nodes, chases the player on sight, goes to
// where the player is when it loses them and kills on contact. The same controller plays the
// Witch (its own model, shout and longer kill, and it answers the witch totems) and the
// player-made Custom monster.
class KrasueManager : public HuntingMonster {
public:
    static constexpr float kAttackDistanceSquared = 2.0f;  ///< heart to eye, about 1.41 m [m²]
    static constexpr float kReviveSampleRadius = 1.0f;     ///< [m]
    static constexpr float kKillFieldOfView = 50.0f;       ///< [degrees]

    engine::Ref<engine::GameObject> krasueModel;
    engine::Ref<engine::GameObject> witchModel;
    bool forceCheckPlayerPosition = false;  ///< a totem asks to go where the player is now

    void Revive() override;

protected:
    void Start() override;

public:
    engine::Routine FollowMonsterFace() override;

    void GoCheckActivatedTotem(int totemType, float durationMultiplier);
    engine::Routine DoPatrol() override;
    engine::Routine DoChase() override;
    engine::Routine DoCheckLastKnownLocation() override;
    engine::Routine DoAttack() override;
    bool LeaveOnTick();
};

}  // namespace game
