/*
 * Moves a linear openness towards 0 or 1 and eases it only when the pose is built, so a reversal
 * midway carries on from where the target is.
 */
#include "engine/anim/OpenCloseMotion.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/MathUtil.h"

namespace engine {

void OpenCloseMotion::Seek(float normalizedTime) {
    openness_ = std::clamp(normalizedTime, 0.0f, 1.0f);
}

MotionPose OpenCloseMotion::Evaluate(Animator& animator, float seconds) {
    if (!openTrigger.empty() && animator.TakeTrigger(openTrigger))
        wantOpen_ = true;
    // Checked after the open trigger, so closing wins when both are set in one frame; a named bool
    // parameter then overrides both.
    if (!closeTrigger.empty() && animator.TakeTrigger(closeTrigger))
        wantOpen_ = false;
    if (!boolParameter.empty())
        wantOpen_ = animator.GetBool(boolParameter);
    openness_ =
        math::MoveTowards(openness_, wantOpen_ ? 1.0f : 0.0f, seconds / std::max(duration, 1e-3f));
    float eased = math::SmoothStep(0.0f, 1.0f, openness_);
    MotionPose pose;
    pose.offset = openOffset * eased;
    pose.rotation = glm::quat(glm::radians(openAngles * eased));
    pose.scale = glm::mix(glm::vec3(1.0f), openScale, eased);
    return pose;
}

}  // namespace engine
