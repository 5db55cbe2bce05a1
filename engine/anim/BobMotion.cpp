/*
 * Runs a phase from 0 to 1 and turns it into a vertical sine offset and a roll about Z. Each
 * evaluation first lets gaits replace the height and frequency, then derives a speed scale, then
 * advances the phase.
 */
#include "engine/anim/BobMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/anim/Animator.h"

namespace engine {

namespace {
constexpr float kMostSpeedScale = 2.0f;  ///< a bob grows no further past twice the reference
}

void BobMotion::AddGait(std::string trigger, float gaitHeight, float gaitFrequency) {
    gaits_.push_back({std::move(trigger), gaitHeight, gaitFrequency});
}

MotionPose BobMotion::Evaluate(Animator& animator, float seconds) {
    // When several gait triggers are set in one frame, the gait added last wins.
    for (const Gait& gait : gaits_) {
        if (animator.TakeTrigger(gait.trigger)) {
            height = gait.height;
            frequency = gait.frequency;
        }
    }
    float scale = 1.0f;
    if (!speedParameter.empty()) {
        scale = std::clamp(animator.GetFloat(speedParameter) / std::max(referenceSpeed, 1e-3f),
                           0.0f, kMostSpeedScale);
    }
    phase_ = std::fmod(phase_ + frequency * scale * seconds, 1.0f);
    float wave = std::sin(glm::two_pi<float>() * phase_);
    MotionPose pose;
    // The size stops growing at the reference speed, though the rate does not: at scale 1.5 the
    // height is full and the phase runs 1.5 times as fast.
    pose.offset.y = height * std::min(scale, 1.0f) * wave;
    pose.rotation = glm::angleAxis(
        glm::radians(sway * std::min(scale, 1.0f) * std::cos(glm::pi<float>() * phase_)),
        glm::vec3(0.0f, 0.0f, 1.0f));
    return pose;
}

}  // namespace engine
