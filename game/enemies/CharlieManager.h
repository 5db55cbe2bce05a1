#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/enemies/HuntingMonster.h"

namespace game {

class CharliePortal;

// Charlie: half there, he walks to a portal, fades into it and comes out of another one
// instead of walking a patrol route. He chases the player's heart on sight, goes to where the
// player is when he loses them and kills on contact. In Double rounds he hunts beside the
// Krasue.
class CharlieManager : public HuntingMonster {
public:
    static constexpr const char* kPortalTag = "portal";
    // The engine's see-through lit material reads this global; Charlie's material is one.
    static constexpr const char* kTransparencyGlobal = "_Transparency";
    static constexpr float kAttackDistanceSquared = 2.0f;  ///< heart to eye, about 1.41 m [m²]
    static constexpr float kPortalTravelTime = 3.0f;       ///< each fade, in and out [s]
    static constexpr float kPortalSampleRadius = 2.0f;     ///< around an entry point [m]
    static constexpr float kKillFieldOfView = 40.0f;       ///< [degrees]
    static constexpr float kShoutDelay = 0.3f;             ///< from the kill's start [s]
    static constexpr float kStartToFade = 2.3f;            ///< [s]
    static constexpr float kFadeToEnd = 2.0f;              ///< [s]

    float baseTransparency = 0.6f;                         ///< opacity when fully present
    std::vector<engine::Ref<engine::GameObject>> portals;  ///< tagged "portal"
    std::map<const engine::GameObject*, engine::Ref<CharliePortal>> chPortals;
    engine::Ref<engine::GameObject> targetWalkingPortal;        ///< walked into
    engine::Ref<engine::GameObject> targetTeleportingPortal;    ///< come out of
    engine::Ref<engine::GameObject> previousTeleportingPortal;  ///< last come out of
    engine::Ref<engine::GameObject> entryPoint;                 ///< of the portal in use

    void Revive() override;

protected:
    void Start() override;

public:
    engine::Routine FollowMonsterFace() override;

    // False, with nothing drawn, when the level has fewer than two portals.
    bool GetPortalsPair(engine::Ref<engine::GameObject>& walk,
                        engine::Ref<engine::GameObject>& teleport,
                        const engine::Ref<engine::GameObject>& previousTeleport);
    engine::Routine CharliePortalTravel(engine::GameObject& portal, bool intoThePortal,
                                        float duration);
    void SetCharlieTransparency(float a);
    engine::Routine DoPatrol() override;
    engine::Routine DoChase() override;
    engine::Routine DoCheckLastKnownLocation() override;
    engine::Routine DoAttack() override;

    bool IsTravelling() const { return travelling_; }  ///< inside a portal fade
    float Opacity() const;                             ///< the global value now

private:
    // He aims at the heart, not the feet.
    glm::vec3 ChaseAim() const override;
    glm::vec3 EntryOf(const engine::GameObject& portal) const;
    // A leg to a node instead of a portal: the guard of a level with too few portals.
    engine::Routine PatrolToNode();
    // The farthest place to come back at: a portal off the player's floor, else any portal,
    // else a node. Null when the level has none.
    engine::GameObject* ReviveSpot() const;

    bool travelling_ = false;
};

}  // namespace game
