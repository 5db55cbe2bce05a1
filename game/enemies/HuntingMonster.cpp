/*
 * Runs a hunting monster's states: patrol, chase, a look at the last known place and the attack.
 * MainLoop awaits the routine of the current state, and that routine sets the next state before it
 * returns. A kill runs beside the loop and stops it, so ComeBackAt has to start a new one.
 */
#include "game/enemies/HuntingMonster.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"

namespace game {

void HuntingMonster::Start() {
    // The state and the nodes are set before EnemyParent::Start, which on Nightmare activates the
    // monster at once; setting Inactive afterwards would undo that.
    SetState(State::Inactive);
    nodes.clear();
    for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node"))
        nodes.emplace_back(node);
    Messenger::addObserver(Messages::WIN, this, &HuntingMonster::PlayerWin);
    Messenger::addObserver(Messages::REVIVE, this, &HuntingMonster::Revive);
    Messenger::addObserver(Messages::DEATH, this, &HuntingMonster::PlayerIsDead);
    EnemyParent::Start();
}

engine::Routine HuntingMonster::MainLoop() {
    while (true) {
        // Separate ifs, not a chain: a patrol that ends in Chasing goes on to the chase in the
        // same pass.
        if (Is(State::Patrolling))
            co_await DoPatrol();
        if (Is(State::Chasing))
            co_await DoChase();
        if (Is(State::CheckLastKnownLocation))
            co_await DoCheckLastKnownLocation();
        if (Is(State::Attack)) {
            // The kill stops this loop, so it runs on its own and the loop only waits for it.
            attack_ = StartRoutine(DoAttack());
            co_await engine::WaitUntil([this] { return !IsKilling(); });
        }
        // Awaited on every pass. The base version waits a frame, which keeps the loop from
        // spinning when no state above applies; an override has to wait somewhere too.
        co_await DoOwnStates();
    }
}

engine::Routine HuntingMonster::DoOwnStates() {
    co_await engine::NextFrame();
}

bool HuntingMonster::IsKilling() const {
    return engine::Runtime::Current().routines().IsRunning(attack_);
}

void HuntingMonster::FindNewTarget() {
    if (nodes.empty() || !agent)
        return;
    const int pick = engine::Random::Range(0, static_cast<int>(nodes.size()));
    target = nodes[static_cast<std::size_t>(pick)];
    if (target)
        agent->SetDestination(target->transform().position());
}

void HuntingMonster::PlayerIsDead() {
    if (GameState::enemy == Enemy::Double && !haveIKilledThePlayer)
        FreezeForPartnersKill();
}

// Leaves on the first reason found, so the attack needs a clear view as well as closeness. An
// interrupt sets no state here; that is up to InterruptsChase. The distance is squared: a reach of
// 1.5 m is passed as 2.25.
engine::Routine HuntingMonster::Chase(float attackDistanceSquared) {
    Messenger::post(Messages::CHASE, true);
    SetDestinationForAgent(ChaseAim());
    co_await engine::NextFrame();
    while (true) {
        if (InterruptsChase())
            break;
        if (isDoorDetected) {
            isDoorDetected = false;
            SetState(State::Patrolling);
            break;
        }
        if (!RaycastPlayer()) {
            SetState(State::CheckLastKnownLocation);
            break;
        }
        if (HeartWithin(attackDistanceSquared)) {
            SetState(State::Attack);
            break;
        }
        SetDestinationForAgent(ChaseAim());
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
    }
    // Reached by each break, but not when the routine is stopped from outside; Revive posts the
    // same message for that case.
    Messenger::post(Messages::CHASE, false);
}

glm::vec3 HuntingMonster::PlayerPosition() const {
    return playerT ? playerT->transform().position() : transform().position();
}

bool HuntingMonster::HeartWithin(float distanceSquared) const {
    if (!playerHeart || !raycastOrigin)
        return false;
    const glm::vec3 gap =
        playerHeart->transform().position() - raycastOrigin->transform().position();
    return glm::dot(gap, gap) < distanceSquared;
}

// True means the state has changed and the walk should end. A door outranks seeing the player, and
// both outrank arriving.
bool HuntingMonster::LeaveWalkOnTick() {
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

engine::GameObject* HuntingMonster::FarthestFromPlayer(
    const std::vector<engine::Ref<engine::GameObject>>& spots, bool offThePlayersFloor) const {
    FloorManager& floors = FloorManager::Instance();
    const int playerFloor = floors.GetPlayerFloor();
    const glm::vec3 from = PlayerPosition();
    engine::GameObject* farthest = nullptr;
    // Below any squared distance, so even a spot right at the player's position can be chosen. If
    // all spots are skipped the result is null.
    float farthestDistance = -1.0f;
    for (const auto& spot : spots) {
        if (!spot)
            continue;
        if (offThePlayersFloor && floors.GetFloor(spot->transform().position()) == playerFloor)
            continue;
        const glm::vec3 gap = spot->transform().position() - from;
        const float distance = glm::dot(gap, gap);
        if (distance > farthestDistance) {  // the first of equals stays
            farthest = spot.Get();
            farthestDistance = distance;
        }
    }
    return farthest;
}

glm::vec3 HuntingMonster::OnTheMeshNear(const glm::vec3& spot, float radius) {
    navmeshHit = engine::NavMesh::SamplePosition(spot, radius);
    // Only the height comes from the mesh: a spot at (4, 1.2, 7) with the nearest floor at (4.3,
    // 0, 7) gives (4, 0, 7).
    return {spot.x, navmeshHit.hit ? navmeshHit.position.y : spot.y, spot.z};
}

// KillSequence never lifts the freeze itself, so a kill cut short must have it lifted here.
void HuntingMonster::StopKill() {
    StopRoutine(attack_);
    SetFreeze(false);
}

void HuntingMonster::ComeBackAt(const glm::vec3& place) {
    transform().SetPosition(place);
    if (agent) {
        // The kill switched the agent off; it is enabled again before Warp sets it on the new
        // place.
        agent->SetEnabled(true);
        agent->Warp(place);
    }
    SetState(State::Patrolling);
    mainLoop = StartRoutine(MainLoop());
}

void HuntingMonster::PlayerWin() {
    SetState(State::Inactive);
    EnemyParent::PlayerWin();
}

}  // namespace game
