#include "game/enemies/KrasueManager.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"

namespace game {

namespace {

constexpr float kKrasueShoutToFade = 2.0f;  ///< [s]
constexpr float kWitchShoutToFade = 4.0f;   ///< [s]
constexpr float kFadeToEnd = 2.0f;          ///< [s]

}  // namespace

void KrasueManager::Start() {
    HuntingMonster::Start();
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

// The tick of walking somewhere, in its fixed priority: a door, the player in sight, arrival, a
// forced look where the player is. True when the state changed.
bool KrasueManager::LeaveOnTick() {
    if (LeaveWalkOnTick())
        return true;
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
    forceCheckPlayerPosition = false;
    co_await Chase(kAttackDistanceSquared);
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

void KrasueManager::Revive() {
    // A revive taken before the kill has played out (the Witch's runs past the offer) must not
    // let the kill's end put the revived monster to rest.
    StopKill();
    // A one-floor level has no node on another floor: the farthest node keeps the monster on
    // its patrol route instead of the world origin, which may lie outside the house.
    engine::GameObject* node = FarthestFromPlayer(nodes, true);
    if (!node)
        node = FarthestFromPlayer(nodes, false);
    ComeBackAt(node ? OnTheMeshNear(node->transform().position(), kReviveSampleRadius)
                    : transform().position());
    if (anim)
        anim->SetTrigger(GameState::enemy == Enemy::Witch ? "revive" : "idle");
    EnemyParent::Revive();
}

}  // namespace game
