#include "game/enemies/KrasueManager.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"

namespace game {

namespace {

constexpr float kKrasueShoutToFade = 2.0f;  ///< [s]
constexpr float kWitchShoutToFade = 4.0f;   ///< [s]
constexpr float kFadeToEnd = 2.0f;          ///< [s]

}  // namespace

void KrasueManager::Start() {
    SetState(State::Inactive);
    nodes.clear();
    for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node"))
        nodes.emplace_back(node);
    Messenger::addObserver(Messages::WIN, this, &KrasueManager::PlayerWin);
    Messenger::addObserver(Messages::REVIVE, this, &KrasueManager::Revive);
    Messenger::addObserver(Messages::DEATH, this, &KrasueManager::PlayerIsDead);
    EnemyParent::Start();
    if (GameState::enemy == Enemy::Witch) {
        if (witchModel)
            witchModel->SetActive(true);
        if (krasueModel)
            krasueModel->SetActive(false);
        Messenger::addObserver(Messages::WITCH_TRAP_ACTIVATED, this,
                               &KrasueManager::GoCheckActivatedTotem);
        if (witchModel)
            anim = witchModel->GetComponent<engine::Animator>();
        monsterOverlayCamera = chinaOverlayCamera;
    }
}

void KrasueManager::GoCheckActivatedTotem(int /*totemType*/, float /*durationMultiplier*/) {
    Messenger::post(Messages::MONSTER_ACTIVATED);
    forceCheckPlayerPosition = true;
}

glm::vec3 KrasueManager::PlayerPosition() const {
    return playerT ? playerT->transform().position() : transform().position();
}

void KrasueManager::FindNewTarget() {
    if (nodes.empty() || !agent)
        return;
    const int pick = engine::Random::Range(0, static_cast<int>(nodes.size()));
    target = nodes[static_cast<std::size_t>(pick)];
    if (target)
        agent->SetDestination(target->transform().position());
}

engine::Routine KrasueManager::MainLoop() {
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
            co_await engine::NextFrame();
        } else {
            co_await engine::NextFrame();
        }
    }
}

// The tick of walking somewhere, in its fixed priority: a door, the player in sight, arrival, a
// forced look where the player is. True when the state changed.
bool KrasueManager::LeaveOnTick() {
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
    if (forceCheckPlayerPosition) {
        forceCheckPlayerPosition = false;
        SetState(State::CheckLastKnownLocation);
        return true;
    }
    return false;
}

engine::Routine KrasueManager::DoPatrol() {
    agent->speed = 0.0f;
    FindNewTarget();
    co_await WaitForPathComputed();
    agent->speed = patrolSpeed;
    while (!LeaveOnTick())
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
}

engine::Routine KrasueManager::DoChase() {
    Messenger::post(Messages::CHASE, true);
    forceCheckPlayerPosition = false;
    SetDestinationForAgent(PlayerPosition());
    co_await engine::NextFrame();
    while (true) {
        if (isDoorDetected) {
            isDoorDetected = false;
            SetState(State::Patrolling);
            break;
        }
        const bool seen = RaycastPlayer();
        if (seen && playerHeart && raycastOrigin) {
            const glm::vec3 gap =
                playerHeart->transform().position() - raycastOrigin->transform().position();
            if (glm::dot(gap, gap) < kAttackDistanceSquared) {
                SetState(State::Attack);
                break;
            }
        }
        if (!seen) {
            SetState(State::CheckLastKnownLocation);
            break;
        }
        SetDestinationForAgent(PlayerPosition());
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
    }
    Messenger::post(Messages::CHASE, false);
}

engine::Routine KrasueManager::DoCheckLastKnownLocation() {
    // Where the player is now, not where they were last seen.
    SetDestinationForAgent(PlayerPosition());
    co_await Bibloteka::Utils::GetDelay(kCheckFirstWait);
    while (!LeaveOnTick())
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
}

engine::Routine KrasueManager::DoAttack() {
    forceCheckPlayerPosition = false;
    KillTimeline timeline;
    timeline.fieldOfView = kKillFieldOfView;
    const bool witch = GameState::enemy == Enemy::Witch;
    timeline.shoutVariation = witch ? "witchShout" : "shout";
    timeline.beforeFade = witch ? kWitchShoutToFade : kKrasueShoutToFade;
    timeline.afterFade = kFadeToEnd;
    co_await KillSequence(timeline);
    SetState(State::Inactive);
}

engine::Routine KrasueManager::FollowMonsterFace() {
    if (monsterOverlayCamera)
        monsterOverlayCamera->SetEnabled(true);
    co_await HoldFaceBeforeCamera();
}

void KrasueManager::PlayerIsDead() {
    if (GameState::enemy == Enemy::Double && !haveIKilledThePlayer)
        FreezeForPartnersKill();
}

engine::GameObject* KrasueManager::FarthestNode(bool offThePlayersFloor) const {
    FloorManager& floors = FloorManager::Instance();
    const int playerFloor = floors.GetPlayerFloor();
    const glm::vec3 from = PlayerPosition();
    engine::GameObject* farthest = nullptr;
    float farthestDistance = -1.0f;
    for (const auto& node : nodes) {
        if (!node)
            continue;
        if (offThePlayersFloor && floors.GetFloor(node->transform().position()) == playerFloor)
            continue;
        const glm::vec3 gap = node->transform().position() - from;
        const float distance = glm::dot(gap, gap);
        if (distance > farthestDistance) {  // the first of equals stays
            farthest = node.Get();
            farthestDistance = distance;
        }
    }
    return farthest;
}

void KrasueManager::Revive() {
    // A revive taken before the kill has played out (the Witch's runs past the offer) must not
    // let the kill's end put the revived monster to rest.
    StopRoutine(attack_);
    SetFreeze(false);
    // A one-floor level has no node on another floor: the farthest node keeps the monster on
    // its patrol route instead of the world origin, which may lie outside the house.
    engine::GameObject* node = FarthestNode(true);
    if (!node)
        node = FarthestNode(false);
    glm::vec3 place = transform().position();
    if (node) {
        const glm::vec3 at = node->transform().position();
        navmeshHit = engine::NavMesh::SamplePosition(at, kReviveSampleRadius);
        place = {at.x, navmeshHit.hit ? navmeshHit.position.y : at.y, at.z};
    }
    transform().SetPosition(place);
    if (agent) {
        agent->SetEnabled(true);
        agent->Warp(place);
    }
    SetState(State::Patrolling);
    mainLoop = StartRoutine(MainLoop());
    if (anim)
        anim->SetTrigger(GameState::enemy == Enemy::Witch ? "revive" : "idle");
    EnemyParent::Revive();
}

void KrasueManager::PlayerWin() {
    SetState(State::Inactive);
    EnemyParent::PlayerWin();
}

}  // namespace game
