/*
 * Turns the target about Y from the angle it had when triggered, and goes on returning the final
 * angle once the turn is over.
 */
#include "engine/anim/TurnMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/MathUtil.h"

namespace engine {

void TurnMotion::Seek(float normalizedTime) {
    elapsed_ = std::clamp(normalizedTime, 0.0f, 1.0f) * duration;
    current_ = start_ + angle * math::SmoothStep(0.0f, 1.0f, normalizedTime);
}

MotionPose TurnMotion::Evaluate(Animator& animator, float seconds) {
    if (animator.TakeTrigger(trigger)) {
        // Starting from the current angle avoids a jump when triggered in mid-turn: a full turn
        // begun at 90 runs to 450, which is stored as 90 when it ends.
        start_ = current_;
        elapsed_ = 0.0f;
    } else if (elapsed_ >= 0.0f) {
        elapsed_ += seconds;
    }
    if (elapsed_ >= 0.0f) {
        float t = std::min(elapsed_ / std::max(duration, 1e-3f), 1.0f);
        current_ = start_ + angle * math::SmoothStep(0.0f, 1.0f, t);
        if (t >= 1.0f) {
            current_ = std::fmod(current_, 360.0f);
            elapsed_ = -1.0f;
        }
    }
    MotionPose pose;
    pose.rotation = glm::angleAxis(glm::radians(current_), glm::vec3(0.0f, 1.0f, 0.0f));
    return pose;
}

}  // namespace engine
