/*
 * Drives a monster that patrols through portals: he walks to one, fades out inside it, and fades
 * in again from another. DoPatrol draws the pair, walks him there, runs CharliePortalTravel once
 * in and once out, then asks for the patrol state again. With fewer than two portals he walks to a
 * random node instead. During the travel the nav agent is off, travelling_ is set and his opacity
 * changes, so whatever cuts the travel short has to put these right, as Revive does for the flag
 * and the opacity.
 */
#include "game/enemies/CharlieManager.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/enemies/CharliePortal.h"
#include "game/house/FloorManager.h"

namespace game {

namespace {

constexpr float kNoPlaceToGoWait = 1.0f;  ///< between tries with neither portals nor nodes [s]

// Null for an empty list, and also when the drawn Ref no longer points at a living object.
engine::GameObject* RandomOf(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    if (objects.empty())
        return nullptr;
    const int pick = engine::Random::Range(0, static_cast<int>(objects.size()));
    return objects[static_cast<std::size_t>(pick)].Get();
}

}  // namespace

void CharlieManager::Start() {
    portals.clear();
    chPortals.clear();
    for (engine::GameObject* portal : engine::GameObject::FindGameObjectsWithTag(kPortalTag)) {
        portals.emplace_back(portal);
        // The marker is null for a tagged object without a CharliePortal, so each use of the map
        // tests it.
        chPortals[portal] = portal->GetComponent<CharliePortal>();
    }
    if (portals.size() < 2)
        spdlog::warn(
            "Charlie needs two portals and the level has {}: he walks between its "
            "patrol nodes instead",
            portals.size());
    SetCharlieTransparency(1.0f);
    if (anim)
        anim->SetTrigger("idle");
    HuntingMonster::Start();
}

void CharlieManager::SetCharlieTransparency(float a) {
    engine::Shader::SetGlobalFloat(kTransparencyGlobal, baseTransparency * a);
}

float CharlieManager::Opacity() const {
    return engine::Shader::GetGlobalFloat(kTransparencyGlobal, 1.0f);
}

// Prefers the player's heart, then the player's own position. With neither set it returns his own
// place, so callers still get a usable point.
glm::vec3 CharlieManager::ChaseAim() const {
    if (playerHeart)
        return playerHeart->transform().position();
    return playerT ? playerT->transform().position() : transform().position();
}

glm::vec3 CharlieManager::EntryOf(const engine::GameObject& portal) const {
    const auto found = chPortals.find(&portal);
    if (found != chPortals.end() && found->second)
        return found->second->EntryPosition();
    return portal.transform().position();
}

// Draws a portal to walk to, never the one he last came out of, and a different one to come out
// of. With only A and B, and B the last exit, the draw must give A to walk to and B to leave by.
// On false the output Refs are left untouched.
bool CharlieManager::GetPortalsPair(engine::Ref<engine::GameObject>& walk,
                                    engine::Ref<engine::GameObject>& teleport,
                                    const engine::Ref<engine::GameObject>& previousTeleport) {
    // With fewer than two the draws below could never end.
    if (portals.size() < 2)
        return false;
    do {
        walk = RandomOf(portals);
    } while (portals.size() > 1 && walk.Get() == previousTeleport.Get());
    do {
        teleport = RandomOf(portals);
    } while (teleport.Get() == walk.Get());
    // Marks the exit and clears the mark on all the others, so a mark from an earlier draw does
    // not linger.
    for (const auto& [portal, marker] : chPortals) {
        if (CharliePortal* live = marker.Get())
            live->isNextPortal = portal == teleport.Get();
    }
    return true;
}

engine::Routine CharlieManager::PatrolToNode() {
    target = RandomOf(nodes);
    if (!target || !agent) {
        co_await Bibloteka::Utils::GetDelay(kNoPlaceToGoWait);
        co_return;
    }
    // Speed stays at zero until the new path is ready, so he does not walk on along an old one.
    // DoPatrol does the same.
    agent->speed = 0.0f;
    SetDestinationForAgent(target->transform().position());
    co_await WaitForPathComputed();
    agent->speed = patrolSpeed;
    while (!LeaveWalkOnTick())
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
}

engine::Routine CharlieManager::DoPatrol() {
    if (!agent)
        co_return;
    if (!GetPortalsPair(targetWalkingPortal, targetTeleportingPortal, previousTeleportingPortal)) {
        co_await PatrolToNode();
        co_return;
    }
    engine::GameObject& walk = *targetWalkingPortal;
    const auto walkMarker = chPortals.find(&walk);
    entryPoint = walkMarker != chPortals.end() && walkMarker->second
                     ? walkMarker->second->entryPoint
                     : engine::Ref<engine::GameObject>(&walk);
    target = entryPoint;
    SetDestinationForAgent(EntryOf(walk));
    agent->speed = 0.0f;
    co_await WaitForPathComputed();
    agent->speed = patrolSpeed;
    while (true) {
        // The flag is used up here, so one door ends one walk. It is tested before sight: when
        // both happen in the same tick, the door wins.
        if (isDoorDetected) {
            isDoorDetected = false;
            SetState(State::Patrolling);
            co_return;
        }
        if (RaycastPlayer()) {
            SetState(State::Chasing);
            co_return;
        }
        if (agent->remainingDistance() < targetReachedDistance)
            break;
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
    }

    // Six seconds of neither sight nor doors: he is inside the portals.
    travelling_ = true;
    // An enabled agent would steer him while CharliePortalTravel sets his position directly.
    agent->SetEnabled(false);
    co_await CharliePortalTravel(walk, true, kPortalTravelTime);
    engine::GameObject& teleport = *targetTeleportingPortal;
    const auto teleportMarker = chPortals.find(&teleport);
    entryPoint = teleportMarker != chPortals.end() && teleportMarker->second
                     ? teleportMarker->second->entryPoint
                     : engine::Ref<engine::GameObject>(&teleport);
    // The jump between portals happens while he is fully faded out, so it is not seen.
    transform().SetPosition(teleport.transform().position());
    co_await CharliePortalTravel(teleport, false, kPortalTravelTime);
    // Remembered so that the next walk does not lead straight back into the portal he has just
    // left.
    previousTeleportingPortal = targetTeleportingPortal;
    agent->SetEnabled(true);
    // A re-enabled agent stands where it was switched off until it is told otherwise.
    agent->Warp(transform().position());
    travelling_ = false;
    SetCharlieTransparency(1.0f);
    SetState(State::Patrolling);
}

// Moves him in a straight line, one step a frame, and fades him along the way. Going in, he ends
// at the portal's x and z but keeps his height, so he moves level. Coming out, he starts where
// DoPatrol put him, inside the portal, and ends at its entry. The duration must be above zero
// because the time is divided by it.
engine::Routine CharlieManager::CharliePortalTravel(engine::GameObject& portal, bool intoThePortal,
                                                    float duration) {
    engine::Transform& charlie = transform();
    glm::vec3 start = charlie.position();
    glm::vec3 end{portal.transform().position().x, start.y, portal.transform().position().z};
    if (!intoThePortal) {
        const glm::vec3 entry = EntryOf(portal);
        navmeshHit = engine::NavMesh::SamplePosition(entry, kPortalSampleRadius);
        // The height comes from the nav mesh near the entry, or from the entry itself when no mesh
        // is found. Both ends use it, so he walks out level.
        const float height = navmeshHit.hit ? navmeshHit.position.y : entry.y;
        start = {start.x, height, start.z};
        charlie.SetPosition(start);
        end = {entry.x, height, entry.z};
    }
    // With start and end at the same spot there is no direction to look in.
    if (glm::length(end - start) > 1e-4f)
        charlie.LookAt(end);
    float t = 0.0f;
    while (t <= duration) {
        // Halfway through, along is 0.5, so he stands at the midpoint with half his opacity,
        // whichever way he goes.
        const float along = t / duration;
        charlie.SetPosition(start + (end - start) * along);
        SetCharlieTransparency(intoThePortal ? 1.0f - along : along);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    // The last frame inside the loop can fall short of along = 1, so the final opacity is set
    // outright.
    SetCharlieTransparency(intoThePortal ? 0.0f : 1.0f);
}

engine::Routine CharlieManager::DoChase() {
    co_await Chase(kAttackDistanceSquared);
}

engine::Routine CharlieManager::DoCheckLastKnownLocation() {
    // Where the player is now, not where they were last seen.
    SetDestinationForAgent(ChaseAim());
    co_await Bibloteka::Utils::GetDelay(kCheckFirstWait);
    while (!LeaveWalkOnTick())
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
}

// Fills a timeline with his own kill timings and hands it to the kill sequence. He is already
// Inactive while it plays.
engine::Routine CharlieManager::DoAttack() {
    SetState(State::Inactive);
    KillTimeline timeline;
    timeline.fieldOfView = kKillFieldOfView;
    timeline.shoutVariation = "charlieShout";
    timeline.shoutDelay = kShoutDelay;
    timeline.beforeFade = kStartToFade;
    timeline.afterFade = kFadeToEnd;
    co_await KillSequence(timeline);
}

engine::Routine CharlieManager::FollowMonsterFace() {
    if (monsterOverlayCamera)
        monsterOverlayCamera->SetEnabled(true);
    co_await HoldFaceBeforeCamera();
}

// Tries the portals on other floors, then any portal, then the patrol nodes. Null when there are
// none of these.
engine::GameObject* CharlieManager::ReviveSpot() const {
    // A one-floor level has no portal on another floor: the farthest of any floor will do.
    if (engine::GameObject* portal = FarthestFromPlayer(portals, true))
        return portal;
    if (engine::GameObject* portal = FarthestFromPlayer(portals, false))
        return portal;
    return FarthestFromPlayer(nodes, false);
}

// Ends the kill, then brings him back away from the player. Without a spot he returns where he
// stands.
void CharlieManager::Revive() {
    StopKill();
    glm::vec3 place = transform().position();
    if (engine::GameObject* spot = ReviveSpot()) {
        // A portal's own position lies inside it, so its entry is used. A node can be stood on as
        // it is.
        const bool isPortal = chPortals.count(spot) > 0;
        place = OnTheMeshNear(isPortal ? EntryOf(*spot) : spot->transform().position(),
                              kPortalSampleRadius);
    }
    // A kill by the Krasue may have stopped him halfway into a portal, nearly invisible.
    travelling_ = false;
    SetCharlieTransparency(1.0f);
    ComeBackAt(place);
    if (anim)
        anim->SetTrigger("idle");
    EnemyParent::Revive();
}

}  // namespace game
