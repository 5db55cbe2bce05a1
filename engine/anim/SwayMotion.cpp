/*
 * Advances one phase and derives drift, pitch, yaw and roll from it, after the speed parameter has
 * set the size and rate.
 */
#include "engine/anim/SwayMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/anim/Animator.h"

namespace engine {

namespace {
constexpr float kMostSpeedScale = 2.0f;  ///< a sway quickens no further past twice the reference
}

void SwayMotion::Seek(float normalizedTime) {
    // Wraps instead of clamping, as the clip loops: 1.25 and -0.75 both become 0.25.
    phase_ = normalizedTime - std::floor(normalizedTime);
}

MotionPose SwayMotion::Evaluate(Animator& animator, float seconds) {
    float amount = 1.0f;  // share of the full sway's size
    float rate = 1.0f;    // share of the full sway's frequency
    if (!speedParameter.empty()) {
        const float share = std::clamp(restShare, 0.0f, 1.0f);
        const float moving =
            std::clamp(animator.GetFloat(speedParameter) / std::max(referenceSpeed, 1e-3f), 0.0f,
                       kMostSpeedScale);
        // With restShare 0.2, half the reference speed gives 0.6 for both amount and rate; twice
        // that speed gives amount 1 and rate 1.8.
        amount = share + (1.0f - share) * std::min(moving, 1.0f);
        rate = share + (1.0f - share) * moving;
    }
    phase_ = std::fmod(phase_ + frequency * rate * seconds, 1.0f);
    // The lag is taken off a copy, so it shifts the sway without building up in phase_.
    const float angle = glm::two_pi<float>() * (phase_ - lag);
    const float side = std::sin(angle);
    const float nod = std::sin(static_cast<float>(pitchBeats) * angle);
    MotionPose pose;
    pose.offset = drift * (amount * side);
    const glm::vec3 euler = glm::radians(angles * amount) * glm::vec3(nod, side, side);
    pose.rotation = glm::quat(euler);
    return pose;
}

}  // namespace engine
