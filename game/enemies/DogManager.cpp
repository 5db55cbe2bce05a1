/*
 * Runs the dog's behaviour as one routine per state, on top of HuntingMonster. Messages and timers
 * merely raise flags; the patrol and sniff routines poll them each tick through LeaveOnTick, which
 * clears the flag it acts on and sets the next state. The first match wins, in the order meat,
 * door, sight, arrival, due sniff. A chase checks meat and doors alone, and a meal checks none of
 * them.
 */
#include "game/enemies/DogManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"

namespace game {

float DogManager::MaxPatrolTimeFor(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Casual:
        case Difficulty::Easy:
            return 999.0f;
        case Difficulty::Normal:
            return 45.0f;
        case Difficulty::Hard:
            return 30.0f;
        case Difficulty::Nightmare:
            return 20.0f;
    }
    // Reached for a value outside the listed difficulties, which then gets the same long interval
    // as Casual and Easy.
    return 999.0f;
}

void DogManager::Start() {
    Messenger::addObserver(Messages::MEAT_CONSUMED, this, &DogManager::MeatFound);
    // The interval's length and starting point are set before the base class starts.
    maxPatrolTime = MaxPatrolTimeFor(GameState::difficulty);
    RestartSniffInterval();
    HuntingMonster::Start();
}

// The sniff timer runs from the scene's start, before the dog wakes and through its chases.
void DogManager::Update() {
    // On Normal, a timer restarted at 100 s runs out just after 145 s. The flag then waits for a
    // patrol tick to use it, so several intervals that expire during a chase still add up to one
    // sniff.
    if (engine::Time::time() > patrolTime + maxPatrolTime) {
        checkPlayerLocation = true;
        RestartSniffInterval();
    }
}

void DogManager::RestartSniffInterval() {
    patrolTime = static_cast<float>(engine::Time::time());
}

// Changes no state by itself: the routine in progress picks the flag up at its next check. The
// walk to the meat is ordered separately, by GoForTheMeatPiece.
void DogManager::MeatFound() {
    meatFound = true;
}

void DogManager::GoForTheMeatPiece(engine::Transform& meatT) {
    SetDestinationForAgent(meatT.position());
}

engine::Routine DogManager::DoOwnStates() {
    if (Is(State::Eating))
        co_await DoEat();
    else
        co_await engine::NextFrame();
}

bool DogManager::LeaveForMeatOrDoor(bool onPatrol) {
    // One flag is used up per call. If a door was detected too, its flag stays raised for a later
    // check.
    if (meatFound) {
        meatFound = false;
        SetState(State::Eating);
        if (onPatrol)
            RestartSniffInterval();
        return true;
    }
    if (isDoorDetected) {
        isDoorDetected = false;
        SetState(State::Patrolling);
        RestartSniffInterval();
        return true;
    }
    return false;
}

bool DogManager::LeaveOnTick(bool onPatrol) {
    if (LeaveForMeatOrDoor(onPatrol))
        return true;
    if (RaycastPlayer()) {
        SetState(State::Chasing);
        if (onPatrol)
            RestartSniffInterval();
        return true;
    }
    // Without an agent there is no distance to read, so the walk counts as finished.
    if (!agent || agent->remainingDistance() < targetReachedDistance) {
        SetState(State::Patrolling);
        return true;
    }
    // Checked after arrival, so a sniff due on the tick that ends a leg is held over to the next
    // leg.
    if (onPatrol && checkPlayerLocation) {
        checkPlayerLocation = false;
        SetState(State::CheckLastKnownLocation);
        return true;
    }
    return false;
}

engine::Routine DogManager::DoPatrol() {
    if (!agent)
        co_return;
    if (anim)
        anim->SetTrigger("walk");
    // The dog stands still until its new path is ready. The tick loop reads the remaining
    // distance, so it must not begin before that.
    agent->speed = 0.0f;
    FindNewTarget();
    co_await WaitForPathComputed();
    agent->speed = patrolSpeed;
    while (!LeaveOnTick(true))
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
}

engine::Routine DogManager::DoChase() {
    if (agent)
        agent->speed = chaseSpeed;
    if (anim)
        anim->SetTrigger("run");
    // It runs on at chase speed until the next patrol leg slows it.
    co_await Chase(kAttackDistanceSquared);
}

bool DogManager::InterruptsChase() {
    return LeaveForMeatOrDoor(false);
}

engine::Routine DogManager::DoCheckLastKnownLocation() {
    // The position is taken once: the dog goes to where the player was when the sniff began and
    // does not follow later moves.
    SetDestinationForAgent(PlayerPosition());
    co_await Bibloteka::Utils::GetDelay(kCheckFirstWait);
    while (!LeaveOnTick(false))
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
}

// Lasts 0.25 + 1 + 4 = 5.25 s, with the sound at 1.25 s. Seeing the player doesn't cut it short,
// and meat found meanwhile stays flagged for afterwards.
engine::Routine DogManager::DoEat() {
    co_await Bibloteka::Utils::GetDelay(kEatWalkOn);
    if (anim)
        anim->SetTrigger("eat");
    if (agent)
        agent->speed = 0.0f;
    co_await Bibloteka::Utils::GetDelay(kEatBeforeSound);
    FloorManager& floors = FloorManager::Instance();
    // The sound plays at the player's position, not the dog's, so distance wouldn't quieten it;
    // the floor test keeps it from being heard on another storey.
    if (floors.GetFloor(transform().position()) == floors.GetPlayerFloor())
        engine::AudioManager::Current().PlaySound3DAtVector3("DogFx", PlayerPosition(), 1.0f,
                                                             "eat");
    co_await Bibloteka::Utils::GetDelay(kEatAfterSound);
    SetState(State::Patrolling);
    if (agent)
        agent->speed = patrolSpeed;
}

engine::Routine DogManager::DoAttack() {
    KillTimeline timeline;
    timeline.fieldOfView = kKillFieldOfView;
    timeline.shoutGroup = "DogFx";
    timeline.shoutVariation = "attack";
    timeline.beforeFade = kStartToFade;
    timeline.afterFade = kFadeToEnd;
    timeline.marksKiller = false;
    timeline.stopAgent = false;
    co_await KillSequence(timeline);
}

engine::GameObject* DogManager::FarthestNode() const {
    // A one-floor level has no node on another floor: the farthest of its own will do.
    if (engine::GameObject* node = FarthestFromPlayer(nodes, true))
        return node;
    return FarthestFromPlayer(nodes, false);
}

void DogManager::Revive() {
    // The kill is stopped before the dog is moved. With no node to return to, it comes back where
    // it stands.
    StopKill();
    engine::GameObject* node = FarthestNode();
    ComeBackAt(node ? node->transform().position() : transform().position());
    EnemyParent::Revive();
}

}  // namespace game
