/*
 * Swells the target while an elapsed time runs from a trigger to the duration, then returns it to
 * rest.
 */
#include "engine/anim/PulseMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/anim/Animator.h"

namespace engine {

void PulseMotion::Seek(float normalizedTime) {
    elapsed_ = std::clamp(normalizedTime, 0.0f, 1.0f) * duration;
}

MotionPose PulseMotion::Evaluate(Animator& animator, float seconds) {
    if (animator.TakeTrigger(trigger))
        elapsed_ = 0.0f;
    else if (elapsed_ >= 0.0f)
        elapsed_ += seconds;
    MotionPose pose;
    if (elapsed_ < 0.0f)
        return pose;
    float t = elapsed_ / std::max(duration, 1e-3f);
    if (t >= 1.0f) {
        elapsed_ = -1.0f;
        return pose;
    }
    // The absolute value makes every half wave a swell: with two pulses, t = 0.25 and 0.75 are
    // peaks and 0.5 is back at rest size.
    float swell =
        std::abs(std::sin(glm::pi<float>() * t * static_cast<float>(std::max(pulses, 1))));
    pose.scale = glm::vec3(1.0f + growth * swell);
    return pose;
}

}  // namespace engine
