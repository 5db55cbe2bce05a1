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

engine::GameObject* RandomOf(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    if (objects.empty())
        return nullptr;
    const int pick = engine::Random::Range(0, static_cast<int>(objects.size()));
    return objects[static_cast<std::size_t>(pick)].Get();
}

}  // namespace

void CharlieManager::Start() {
    SetState(State::Inactive);
    Messenger::addObserver(Messages::WIN, this, &CharlieManager::PlayerWin);
    Messenger::addObserver(Messages::REVIVE, this, &CharlieManager::Revive);
    Messenger::addObserver(Messages::DEATH, this, &CharlieManager::PlayerIsDead);
    portals.clear();
    chPortals.clear();
    for (engine::GameObject* portal : engine::GameObject::FindGameObjectsWithTag(kPortalTag)) {
        portals.emplace_back(portal);
        chPortals[portal] = portal->GetComponent<CharliePortal>();
    }
    nodes.clear();
    for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node"))
        nodes.emplace_back(node);
    if (portals.size() < 2)
        spdlog::warn(
            "Charlie needs two portals and the level has {}: he walks between its "
            "patrol nodes instead",
            portals.size());
    SetCharlieTransparency(1.0f);
    if (anim)
        anim->SetTrigger("idle");
    EnemyParent::Start();
}

void CharlieManager::SetCharlieTransparency(float a) {
    engine::Shader::SetGlobalFloat(kTransparencyGlobal, baseTransparency * a);
}

float CharlieManager::Opacity() const {
    return engine::Shader::GetGlobalFloat(kTransparencyGlobal, 1.0f);
}

bool CharlieManager::IsKilling() const {
    return engine::Runtime::Current().routines().IsRunning(attack_);
}

glm::vec3 CharlieManager::HeartPosition() const {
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
    for (const auto& [portal, marker] : chPortals) {
        if (CharliePortal* live = marker.Get())
            live->isNextPortal = portal == teleport.Get();
    }
    return true;
}

engine::Routine CharlieManager::MainLoop() {
    while (true) {
        if (Is(State::Patrolling))
            co_await DoPatrol();
        if (Is(State::Chasing))
            co_await DoChase();
        if (Is(State::CheckLastKnownLocation))
            co_await DoCheckLastKnownLocation();
        if (Is(State::Attack)) {
            // The kill stops this loop, so it runs on its own and the loop only waits for it.
            attack_ = StartRoutine(DoAttack());
            co_await engine::WaitUntil(
                [this] { return !engine::Runtime::Current().routines().IsRunning(attack_); });
        }
        co_await engine::NextFrame();
    }
}

bool CharlieManager::LeaveOnTick() {
    if (isDoorDetected) {
        isDoorDetected = false;
        SetState(State::Patrolling);
        return true;
    }
    if (RaycastPlayer()) {
        SetState(State::Chasing);
        return true;
    }
    if (agent->remainingDistance() < targetReachedDistance) {
        SetState(State::Patrolling);
        return true;
    }
    return false;
}

engine::Routine CharlieManager::PatrolToNode() {
    target = RandomOf(nodes);
    if (!target || !agent) {
        co_await Bibloteka::Utils::GetDelay(kNoPlaceToGoWait);
        co_return;
    }
    agent->speed = 0.0f;
    SetDestinationForAgent(target->transform().position());
    co_await WaitForPathComputed();
    agent->speed = patrolSpeed;
    while (!LeaveOnTick())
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
    agent->SetEnabled(false);
    co_await CharliePortalTravel(walk, true, kPortalTravelTime);
    engine::GameObject& teleport = *targetTeleportingPortal;
    const auto teleportMarker = chPortals.find(&teleport);
    entryPoint = teleportMarker != chPortals.end() && teleportMarker->second
                     ? teleportMarker->second->entryPoint
                     : engine::Ref<engine::GameObject>(&teleport);
    transform().SetPosition(teleport.transform().position());
    co_await CharliePortalTravel(teleport, false, kPortalTravelTime);
    previousTeleportingPortal = targetTeleportingPortal;
    agent->SetEnabled(true);
    // A re-enabled agent stands where it was switched off until it is told otherwise.
    agent->Warp(transform().position());
    travelling_ = false;
    SetCharlieTransparency(1.0f);
    SetState(State::Patrolling);
}

engine::Routine CharlieManager::CharliePortalTravel(engine::GameObject& portal, bool intoThePortal,
                                                    float duration) {
    engine::Transform& charlie = transform();
    glm::vec3 start = charlie.position();
    glm::vec3 end{portal.transform().position().x, start.y, portal.transform().position().z};
    if (!intoThePortal) {
        const glm::vec3 entry = EntryOf(portal);
        navmeshHit = engine::NavMesh::SamplePosition(entry, kPortalSampleRadius);
        const float height = navmeshHit.hit ? navmeshHit.position.y : entry.y;
        start = {start.x, height, start.z};
        charlie.SetPosition(start);
        end = {entry.x, height, entry.z};
    }
    if (glm::length(end - start) > 1e-4f)
        charlie.LookAt(end);
    float t = 0.0f;
    while (t <= duration) {
        const float along = t / duration;
        charlie.SetPosition(start + (end - start) * along);
        SetCharlieTransparency(intoThePortal ? 1.0f - along : along);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    SetCharlieTransparency(intoThePortal ? 0.0f : 1.0f);
}

engine::Routine CharlieManager::DoChase() {
    Messenger::post(Messages::CHASE, true);
    SetDestinationForAgent(HeartPosition());
    co_await engine::NextFrame();
    while (true) {
        if (isDoorDetected) {
            isDoorDetected = false;
            SetState(State::Patrolling);
            break;
        }
        if (!RaycastPlayer()) {
            SetState(State::CheckLastKnownLocation);
            break;
        }
        if (playerHeart && raycastOrigin) {
            const glm::vec3 gap =
                playerHeart->transform().position() - raycastOrigin->transform().position();
            if (glm::dot(gap, gap) < kAttackDistanceSquared) {
                SetState(State::Attack);
                break;
            }
        }
        SetDestinationForAgent(HeartPosition());
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
    }
    Messenger::post(Messages::CHASE, false);
}

engine::Routine CharlieManager::DoCheckLastKnownLocation() {
    // Where the player is now, not where they were last seen.
    SetDestinationForAgent(HeartPosition());
    co_await Bibloteka::Utils::GetDelay(kCheckFirstWait);
    while (!LeaveOnTick())
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
}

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

void CharlieManager::PlayerIsDead() {
    if (GameState::enemy == Enemy::Double && !haveIKilledThePlayer)
        FreezeForPartnersKill();
}

engine::GameObject* CharlieManager::ReviveSpot() const {
    FloorManager& floors = FloorManager::Instance();
    const int playerFloor = floors.GetPlayerFloor();
    const glm::vec3 from = playerT ? playerT->transform().position() : transform().position();
    auto farthest = [&](const std::vector<engine::Ref<engine::GameObject>>& spots,
                        bool offThePlayersFloor) -> engine::GameObject* {
        engine::GameObject* best = nullptr;
        float bestDistance = -1.0f;
        for (const auto& spot : spots) {
            if (!spot)
                continue;
            if (offThePlayersFloor && floors.GetFloor(spot->transform().position()) == playerFloor)
                continue;
            const glm::vec3 gap = spot->transform().position() - from;
            const float distance = glm::dot(gap, gap);
            if (distance > bestDistance) {  // the first of equals stays
                best = spot.Get();
                bestDistance = distance;
            }
        }
        return best;
    };
    // A one-floor level has no portal on another floor: the farthest of any floor will do.
    if (engine::GameObject* portal = farthest(portals, true))
        return portal;
    if (engine::GameObject* portal = farthest(portals, false))
        return portal;
    return farthest(nodes, false);
}

void CharlieManager::Revive() {
    StopRoutine(attack_);
    SetFreeze(false);
    glm::vec3 place = transform().position();
    if (engine::GameObject* spot = ReviveSpot()) {
        const bool isPortal = chPortals.count(spot) > 0;
        const glm::vec3 at = isPortal ? EntryOf(*spot) : spot->transform().position();
        navmeshHit = engine::NavMesh::SamplePosition(at, kPortalSampleRadius);
        place = {at.x, navmeshHit.hit ? navmeshHit.position.y : at.y, at.z};
    }
    transform().SetPosition(place);
    if (agent) {
        agent->SetEnabled(true);
        agent->Warp(place);
    }
    // A kill by the Krasue may have stopped him halfway into a portal, nearly invisible.
    travelling_ = false;
    SetCharlieTransparency(1.0f);
    SetState(State::Patrolling);
    mainLoop = StartRoutine(MainLoop());
    if (anim)
        anim->SetTrigger("idle");
    EnemyParent::Revive();
}

void CharlieManager::PlayerWin() {
    SetState(State::Inactive);
    EnemyParent::PlayerWin();
}

}  // namespace game
