#include "game/enemies/DogManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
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
    return 999.0f;
}

void DogManager::Start() {
    SetState(State::Inactive);
    nodes.clear();
    for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node"))
        nodes.emplace_back(node);
    Messenger::addObserver(Messages::WIN, this, &DogManager::PlayerWin);
    Messenger::addObserver(Messages::MEAT_CONSUMED, this, &DogManager::MeatFound);
    Messenger::addObserver(Messages::REVIVE, this, &DogManager::Revive);
    maxPatrolTime = MaxPatrolTimeFor(GameState::difficulty);
    RestartSniffInterval();
    EnemyParent::Start();
}

// The sniff timer runs from the scene's start, before the dog wakes and through its chases.
void DogManager::Update() {
    if (engine::Time::time() > patrolTime + maxPatrolTime) {
        checkPlayerLocation = true;
        RestartSniffInterval();
    }
}

void DogManager::RestartSniffInterval() {
    patrolTime = static_cast<float>(engine::Time::time());
}

void DogManager::MeatFound() {
    meatFound = true;
}

void DogManager::GoForTheMeatPiece(engine::Transform& meatT) {
    SetDestinationForAgent(meatT.position());
}

bool DogManager::IsKilling() const {
    return engine::Runtime::Current().routines().IsRunning(attack_);
}

glm::vec3 DogManager::PlayerPosition() const {
    return playerT ? playerT->transform().position() : transform().position();
}

void DogManager::FindNewTarget() {
    if (nodes.empty() || !agent)
        return;
    const int pick = engine::Random::Range(0, static_cast<int>(nodes.size()));
    target = nodes[static_cast<std::size_t>(pick)];
    if (target)
        agent->SetDestination(target->transform().position());
}

engine::Routine DogManager::MainLoop() {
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
        if (Is(State::Eating))
            co_await DoEat();
        else
            co_await engine::NextFrame();
    }
}

engine::Routine DogManager::DoPatrol() {
    if (!agent)
        co_return;
    if (anim)
        anim->SetTrigger("walk");
    agent->speed = 0.0f;
    FindNewTarget();
    co_await WaitForPathComputed();
    agent->speed = patrolSpeed;
    while (true) {
        if (meatFound) {
            SetState(State::Eating);
            RestartSniffInterval();
            meatFound = false;
            co_return;
        }
        if (isDoorDetected) {
            SetState(State::Patrolling);
            RestartSniffInterval();
            isDoorDetected = false;
            co_return;
        }
        if (RaycastPlayer()) {
            SetState(State::Chasing);
            RestartSniffInterval();
            co_return;
        }
        if (agent->remainingDistance() < targetReachedDistance) {
            SetState(State::Patrolling);
            co_return;
        }
        if (checkPlayerLocation) {
            checkPlayerLocation = false;
            SetState(State::CheckLastKnownLocation);
            co_return;
        }
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
    }
}

engine::Routine DogManager::DoChase() {
    Messenger::post(Messages::CHASE, true);
    if (agent)
        agent->speed = chaseSpeed;
    if (anim)
        anim->SetTrigger("run");
    SetDestinationForAgent(PlayerPosition());
    co_await engine::NextFrame();
    while (true) {
        if (meatFound) {
            meatFound = false;
            SetState(State::Eating);
            break;
        }
        if (isDoorDetected) {
            SetState(State::Patrolling);
            RestartSniffInterval();
            isDoorDetected = false;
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
        SetDestinationForAgent(PlayerPosition());
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
    }
    // It runs on at chase speed until the next patrol leg slows it.
    Messenger::post(Messages::CHASE, false);
}

engine::Routine DogManager::DoCheckLastKnownLocation() {
    SetDestinationForAgent(PlayerPosition());
    co_await Bibloteka::Utils::GetDelay(kCheckFirstWait);
    while (true) {
        if (meatFound) {
            SetState(State::Eating);
            meatFound = false;
            co_return;
        }
        if (isDoorDetected) {
            SetState(State::Patrolling);
            RestartSniffInterval();
            isDoorDetected = false;
            co_return;
        }
        if (RaycastPlayer()) {
            SetState(State::Chasing);
            co_return;
        }
        if (!agent || agent->remainingDistance() < targetReachedDistance) {
            SetState(State::Patrolling);
            co_return;
        }
        co_await Bibloteka::Utils::GetDelay(kTickInterval);
    }
}

engine::Routine DogManager::DoEat() {
    co_await Bibloteka::Utils::GetDelay(kEatWalkOn);
    if (anim)
        anim->SetTrigger("eat");
    if (agent)
        agent->speed = 0.0f;
    co_await Bibloteka::Utils::GetDelay(kEatBeforeSound);
    FloorManager& floors = FloorManager::Instance();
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
    FloorManager& floors = FloorManager::Instance();
    const int playerFloor = floors.GetPlayerFloor();
    const glm::vec3 from = PlayerPosition();
    auto farthest = [&](bool offThePlayersFloor) -> engine::GameObject* {
        engine::GameObject* best = nullptr;
        float bestDistance = -1.0f;
        for (const auto& node : nodes) {
            if (!node)
                continue;
            if (offThePlayersFloor && floors.GetFloor(node->transform().position()) == playerFloor)
                continue;
            const glm::vec3 gap = node->transform().position() - from;
            const float distance = glm::dot(gap, gap);
            if (distance > bestDistance) {  // the first of equals stays
                best = node.Get();
                bestDistance = distance;
            }
        }
        return best;
    };
    // A one-floor level has no node on another floor: the farthest of its own will do.
    if (engine::GameObject* node = farthest(true))
        return node;
    return farthest(false);
}

void DogManager::Revive() {
    StopRoutine(attack_);
    SetFreeze(false);
    if (agent) {
        agent->SetEnabled(true);
        if (engine::GameObject* node = FarthestNode())
            agent->Warp(node->transform().position());
    }
    SetState(State::Patrolling);
    mainLoop = StartRoutine(MainLoop());
    EnemyParent::Revive();
}

void DogManager::PlayerWin() {
    SetState(State::Inactive);
    EnemyParent::PlayerWin();
}

}  // namespace game
