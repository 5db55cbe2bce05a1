/*
 * Hands the agent's set speed, not its measured velocity, to the animator on each update.
 */
#include "game/enemies/PassSpeedToAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

void PassSpeedToAnimator::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    // An animator assigned beforehand, say on a child model, is kept.
    if (!animator)
        animator = gameObject().GetComponent<engine::Animator>();
}

void PassSpeedToAnimator::Update() {
    if (agent && animator)
        animator->SetFloat(kSpeedParameter, agent->speed);
}

}  // namespace game
