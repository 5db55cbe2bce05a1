/*
 * Turns the distance the body walks into footstep events. Each LateUpdate adds speed times frame
 * time to travelled_ and spends it one stride at a time, passing a step to the event handler for
 * each. Frames that are paused, airborne or too slow return early and keep the distance so far, so
 * a half-covered stride goes on afterwards.
 */
#include "engine/character/FirstPersonFootsteps.h"

#include <algorithm>

#include "engine/character/CharacterController.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr float kShortestStride = 0.05f;  ///< [m]
}  // namespace

StateChange FirstPersonFootsteps::SetState(std::string_view name, bool on) {
    StateChange change = states_.Set(name, on);
    if (change == StateChange::Changed) {
        if (auto* handler = gameObject().GetComponentInParent<FirstPersonEventHandler>())
            handler->NotifyStateChanged({this, name, on});
    }
    return change;
}

float FirstPersonFootsteps::NextStride(const FootstepMotion& motion, bool running) const {
    float stride = strideLength * motion.strideScale * (running ? runStrideScale : 1.0f);
    if (motion.strideJitter > 0.0f)
        stride *= 1.0f + Random::Range(-motion.strideJitter, motion.strideJitter);
    // The floor keeps the stride above 0; with a stride of 0 the loop in LateUpdate would never
    // end.
    return std::max(stride, kShortestStride);
}

void FirstPersonFootsteps::LateUpdate() {
    if (!controller_)
        controller_ = gameObject().GetComponentInParent<FirstPersonController>();
    FirstPersonController* body = controller_.Get();
    if (!body || body->isPaused() || !body->isGrounded())
        return;
    float speed = body->horizontalSpeed();
    if (speed < minimumSpeed)
        return;
    FootstepMotion motion = states_.Apply({});
    if (stride_ <= 0.0f)
        stride_ = NextStride(motion, body->isRunning());
    travelled_ += speed * Time::deltaTime();
    // A long frame can hold several steps. The remainder carries over: 0.75 m against a 0.7 m
    // stride leaves 0.05 m.
    while (travelled_ >= stride_) {
        travelled_ -= stride_;
        FootstepEvent step{transform().position(), steps_ % 2, steps_, speed, body->isRunning()};
        ++steps_;
        // Drawn right after a step, so breaking into a run changes the spacing only from the step
        // after next.
        stride_ = NextStride(motion, body->isRunning());
        if (auto* handler = gameObject().GetComponentInParent<FirstPersonEventHandler>())
            handler->NotifyFootstep(step);
    }
}

}  // namespace engine
