#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/routine/Routine.h"
#include "game/enemies/EnemyParent.h"

namespace game {

class CharliePortal;

// Charlie: half there, he walks to a portal, fades into it and comes out of another one
// instead of walking a patrol route. He chases the player's heart on sight, goes to where the
// player is when he loses them and kills on contact. In Double rounds he hunts beside the
// Krasue.
class CharlieManager : public EnemyParent {
public:
    enum class State : int {
        Inactive = 0,
        Patrolling = 1,
        Chasing = 2,
        Attack = 3,
        Empty = 4,  ///< never entered
        CheckLastKnownLocation = 5,
    };

    static constexpr const char* kPortalTag = "portal";
    // The engine's see-through lit material reads this global; Charlie's material is one.
    static constexpr const char* kTransparencyGlobal = "_Transparency";
    static constexpr float kTickInterval = 0.1f;           ///< between sight polls [s]
    static constexpr float kCheckFirstWait = 0.3f;         ///< before the search ticks [s]
    static constexpr float kAttackDistanceSquared = 2.0f;  ///< heart to eye, about 1.41 m [m²]
    static constexpr float kPortalTravelTime = 3.0f;       ///< each fade, in and out [s]
    static constexpr float kPortalSampleRadius = 2.0f;     ///< around an entry point [m]
    static constexpr float kKillFieldOfView = 40.0f;       ///< [degrees]
    static constexpr float kShoutDelay = 0.3f;             ///< from the kill's start [s]
    static constexpr float kStartToFade = 2.3f;            ///< [s]
    static constexpr float kFadeToEnd = 2.0f;              ///< [s]

    float baseTransparency = 0.6f;  ///< opacity when fully present
    int state = static_cast<int>(State::Inactive);
    std::vector<engine::Ref<engine::GameObject>> portals;  ///< tagged "portal"
    std::map<const engine::GameObject*, engine::Ref<CharliePortal>> chPortals;
    engine::Ref<engine::GameObject> targetWalkingPortal;        ///< walked into
    engine::Ref<engine::GameObject> targetTeleportingPortal;    ///< come out of
    engine::Ref<engine::GameObject> previousTeleportingPortal;  ///< last come out of
    engine::Ref<engine::GameObject> entryPoint;                 ///< of the portal in use
    engine::NavMeshHit navmeshHit;                              ///< of the last sampling
    std::vector<engine::Ref<engine::GameObject>> nodes;         ///< fallback goals, too few portals

    void Revive() override;

protected:
    void Start() override;

public:
    void SetInitialState() override { state = static_cast<int>(State::Patrolling); }
    engine::Routine MainLoop() override;
    engine::Routine FollowMonsterFace() override;
    void PlayerWin() override;

    // False, with nothing drawn, when the level has fewer than two portals.
    bool GetPortalsPair(engine::Ref<engine::GameObject>& walk,
                        engine::Ref<engine::GameObject>& teleport,
                        const engine::Ref<engine::GameObject>& previousTeleport);
    engine::Routine CharliePortalTravel(engine::GameObject& portal, bool intoThePortal,
                                        float duration);
    void SetCharlieTransparency(float a);
    engine::Routine DoPatrol();
    engine::Routine DoChase();
    engine::Routine DoCheckLastKnownLocation();
    engine::Routine DoAttack();
    void PlayerIsDead();

    State CurrentState() const { return static_cast<State>(state); }
    bool IsTravelling() const { return travelling_; }  ///< inside a portal fade
    float Opacity() const;                             ///< the global value now
    bool IsKilling() const;                            ///< the kill sequence plays

private:
    void SetState(State next) { state = static_cast<int>(next); }
    bool Is(State wanted) const { return state == static_cast<int>(wanted); }
    glm::vec3 HeartPosition() const;
    glm::vec3 EntryOf(const engine::GameObject& portal) const;
    // A leg to a node instead of a portal: the guard of a level with too few portals.
    engine::Routine PatrolToNode();
    // Door, sight, arrival; true when the walk ends in a new state.
    bool LeaveOnTick();
    // The farthest place to come back at: a portal off the player's floor, else any portal,
    // else a node. Null when the level has none.
    engine::GameObject* ReviveSpot() const;

    engine::RoutineHandle attack_;
    bool travelling_ = false;
};

}  // namespace game
