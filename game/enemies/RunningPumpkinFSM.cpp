/*
 * MainLoop awaits one routine per state, and each sets the next state before it returns. Waiting
 * leads to Running when the player comes near; Running leads to Sitting at the goal, or back to
 * waiting when its time is up; Sitting leads to Running after a pick-up. FindNewTarget picks a
 * goal only at the start and after a pick-up, so a run cut short goes on later towards the same
 * node. Beside this, a sound routine decides whether the voice is heard.
 */
#include "game/enemies/RunningPumpkinFSM.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"
#include "game/levels/LevelLayers.h"
#include "game/round/PlayerManager.h"

namespace game {

void RunningPumpkinFSM::Start() {
    // In other modes the object is switched off before any routine starts, and the state stays
    // Inactive.
    if (GameState::mode != Mode::HALLOWEEN) {
        gameObject().SetActive(false);
        return;
    }
    if (!animator)
        animator = gameObject().GetComponent<engine::Animator>();
    if (!agent)
        agent = gameObject().GetComponent<engine::NavMeshAgent>();
    nodes.clear();
    for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag(kNodeTag))
        nodes.emplace_back(node);
    if (!pickUpCollider)
        pickUpCollider = gameObject().GetComponent<engine::Collider>();
    if (pickUpCollider)
        pickUpCollider->SetEnabled(false);
    playerHeart = PlayerManager::Instance().Heart();
    // The goal comes before the loop, since Run only follows a destination that is already set.
    FindNewTarget();
    state = State::WaitingForPlayer;
    StartRoutine(MainLoop());
}

void RunningPumpkinFSM::OnDestroy() {
    // The observer is registered only while Sit waits, so observing_ tells whether a pumpkin
    // destroyed just then still has to take it back.
    if (observing_)
        Messenger::removeObserver(Messages::PUMPKIN_PICKED_UP, this,
                                  &RunningPumpkinFSM::OnPickedUp);
}

glm::vec3 RunningPumpkinFSM::PlayerFeet() const {
    engine::GameObject* player = PlayerManager::Instance().Player();
    // Without a player its own position stands in, which makes the distance to the player zero.
    return player ? player->transform().position() : transform().position();
}

// The draws are bounded: a level on one floor, or with every node on the player's, would
// otherwise draw for ever and the frame would never end.
void RunningPumpkinFSM::FindNewTarget() {
    if (!agent || nodes.empty())
        return;
    const glm::vec3 player = PlayerFeet();
    const int count = static_cast<int>(nodes.size());
    for (int draw = 0; draw < kGoalDraws; ++draw) {
        engine::GameObject* node =
            nodes[static_cast<std::size_t>(engine::Random::Range(0, count))].Get();
        // Height alone tells the floors apart: with the player at 0 m a node at 3 m will do, one
        // at 0.4 m will not.
        if (node && std::abs(node->transform().position().y - player.y) > kOtherFloorRise) {
            agent->SetDestination(node->transform().position());
            return;
        }
    }
    engine::GameObject* farthest = nullptr;
    // Starting below zero lets even a node at distance 0 be chosen.
    float best = -1.0f;
    for (const engine::Ref<engine::GameObject>& node : nodes) {
        if (!node)
            continue;
        const float distance = glm::distance(node->transform().position(), player);
        if (distance > best) {
            best = distance;
            farthest = node.Get();
        }
    }
    if (farthest)
        agent->SetDestination(farthest->transform().position());
}

engine::Routine RunningPumpkinFSM::MainLoop() {
    while (true) {
        // The states are tested in this order within one pass, so a run that ends at the goal goes
        // on to Sit without a frame between. Each pass ends with a frame's wait, so the loop
        // cannot spin within one frame.
        if (state == State::Running)
            co_await Run();
        if (state == State::Sitting)
            co_await Sit();
        if (state == State::WaitingForPlayer) {
            co_await WaitForPlayer();
            co_await engine::NextFrame();
        } else {
            co_await engine::NextFrame();
        }
    }
}

void RunningPumpkinFSM::SetTrigger(const char* trigger) {
    engine::Animator* animation = animator.Get();
    if (!animation)
        return;
    // A trigger that no transition has used yet stays set and could fire later, so the others are
    // cleared first.
    for (const char* name : {"run", "sit", "wait"})
        animation->ResetTrigger(name);
    animation->SetTrigger(trigger);
}

void RunningPumpkinFSM::StopAgent() {
    // Run relies on the goal outlasting this stop: it clears isStopped but sets no destination.
    if (agent && agent->isOnNavMesh())
        agent->isStopped = true;
}

engine::Routine RunningPumpkinFSM::WaitForPlayer() {
    StartSound("pumpkinSit");
    StopAgent();
    SetTrigger("wait");
    while (true) {
        const glm::vec3 offset = transform().position() - PlayerFeet();
        // Squared lengths are compared, which spares a square root: 2 m becomes 4.
        if (glm::dot(offset, offset) < kWakeDistance * kWakeDistance) {
            StopSound();
            engine::AudioManager::Current().StopAllOfSound(kSoundGroup);
            state = State::Running;
            co_return;
        }
        const float turn = glm::radians(kSpinSpeed * engine::Time::deltaTime());
        // At 60 frames a second this is 3 degrees per frame. Multiplying from the left turns it
        // about the world's vertical, however it is tilted.
        transform().SetRotation(glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f)) *
                                transform().rotation());
        co_await engine::NextFrame();
    }
}

engine::Routine RunningPumpkinFSM::Run() {
    if (agent && agent->isOnNavMesh()) {
        // It stands still until the path is ready, because the remaining distance read below has
        // no meaning before that.
        agent->isStopped = true;
        while (agent && agent->pathPending())
            co_await Bibloteka::Utils::GetDelay(kPathPoll);
        if (agent)
            agent->isStopped = false;
    } else {
        while (agent && agent->pathPending())
            co_await Bibloteka::Utils::GetDelay(kPathPoll);
    }
    StartSound("pumpkinRun");
    SetTrigger("run");
    float running = 0.0f;  // [s], counted in ticks
    while (true) {
        // Arrival is tested before the time limit, so a pumpkin that reaches its goal on the last
        // tick sits down instead of waiting.
        if (!agent || agent->remainingDistance() < kArrivedDistance) {
            state = State::Sitting;
            break;
        }
        if (running > kRunSeconds) {
            state = State::WaitingForPlayer;
            break;
        }
        co_await Bibloteka::Utils::GetDelay(runningProbingDelay);
        // Adds the nominal tick, not the measured time, so slow frames stretch the run. At 0.1 s a
        // tick the limit of 2 s is passed after 20 or 21 ticks, depending on rounding.
        running += runningProbingDelay;
    }
    StopSound();
    engine::AudioManager::Current().StopAllOfSound(kSoundGroup);
}

engine::Routine RunningPumpkinFSM::Sit() {
    StopAgent();
    SetTrigger("sit");
    if (pickUpCollider)
        pickUpCollider->SetEnabled(true);
    // The message does not say which pumpkin was taken, so each one observing at that moment runs
    // off.
    Messenger::addObserver(Messages::PUMPKIN_PICKED_UP, this, &RunningPumpkinFSM::OnPickedUp);
    observing_ = true;
    while (!pumpkinJustPickedUp)
        co_await engine::NextFrame();
    if (pickUpCollider)
        pickUpCollider->SetEnabled(false);
    Messenger::removeObserver(Messages::PUMPKIN_PICKED_UP, this, &RunningPumpkinFSM::OnPickedUp);
    observing_ = false;
    // Left set, the flag would end the next sitting at once.
    pumpkinJustPickedUp = false;
    SetTrigger("run");
    FindNewTarget();
    state = State::Running;
}

// Heard on the player's floor even through walls; from another floor only when in sight.
bool RunningPumpkinFSM::IsAudible() const {
    FloorManager& floors = FloorManager::Instance();
    if (floors.GetFloor(transform().position()) == floors.GetPlayerFloor())
        return true;
    if (!raycastOrigin || !playerHeart)
        return false;
    const glm::vec3 eye = raycastOrigin->transform().position();
    const glm::vec3 toHeart = playerHeart->transform().position() - eye;
    // The first collider hit on the masked layers decides, so one of another layer in front of the
    // heart means it is not in sight.
    const auto hit = engine::Physics::Raycast(eye, toHeart, kHearingSight, playerRaycastLayers,
                                              engine::QueryTriggerInteraction::Ignore);
    return hit && hit->collider &&
           hit->collider->gameObject().layer() == LevelLayers::Index("LocalPlayer");
}

void RunningPumpkinFSM::StartSound(const char* variation) {
    StopSound();
    sound_ = StartRoutine(Sound(variation));
    soundRunning_ = true;
}

// Ends the hearing checks but leaves a voice that is already playing; the callers that want
// silence also call StopAllOfSound.
void RunningPumpkinFSM::StopSound() {
    if (soundRunning_)
        StopRoutine(sound_);
    soundRunning_ = false;
    playing_ = false;
}

// The pointer is read again after each wait, so it must outlive the routine, as the string
// literals passed in here do.
engine::Routine RunningPumpkinFSM::Sound(const char* variation) {
    engine::AudioManager& audio = engine::AudioManager::Current();
    while (true) {
        const bool audible = IsAudible();
        // Only a change acts: the voice starts once when it becomes audible and stops once when it
        // no longer is. A change can go unnoticed for up to a second.
        if (audible && !playing_) {
            audio.PlaySound3DFollowTransform(kSoundGroup, transform(), 1.0f, variation);
            playing_ = true;
        } else if (!audible && playing_) {
            audio.StopAllOfSound(kSoundGroup);
            playing_ = false;
        }
        co_await Bibloteka::Utils::GetDelay(kSoundCheck);
    }
}

}  // namespace game
