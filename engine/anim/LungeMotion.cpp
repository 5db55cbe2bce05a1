/*
 * Plays a clip held as one elapsed time, which a trigger sets to zero and later evaluations add
 * to. Past the last thrust the time returns to -1, and the target gets its rest pose.
 */
#include "engine/anim/LungeMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/anim/Animator.h"

namespace engine {

void LungeMotion::Seek(float normalizedTime) {
    elapsed_ = std::clamp(normalizedTime, 0.0f, 1.0f) * duration * static_cast<float>(repeats);
}

MotionPose LungeMotion::Evaluate(Animator& animator, float seconds) {
    if (animator.TakeTrigger(trigger))
        elapsed_ = 0.0f;
    else if (elapsed_ >= 0.0f)
        elapsed_ += seconds;
    MotionPose pose;
    float length = std::max(duration, 1e-3f) * static_cast<float>(std::max(repeats, 1));
    if (elapsed_ < 0.0f)
        return pose;
    if (elapsed_ >= length) {
        elapsed_ = -1.0f;
        return pose;
    }
    // Each thrust is a quick reach and a slower return.
    float t = std::fmod(elapsed_, std::max(duration, 1e-3f)) / std::max(duration, 1e-3f);
    // The two curves meet at 1 when t is 0.3: with a duration of 0.5 the peak comes at 0.15 s and
    // the return takes the other 0.35 s.
    float reach = t < 0.3f ? std::sin(glm::half_pi<float>() * t / 0.3f)
                           : std::cos(glm::half_pi<float>() * (t - 0.3f) / 0.7f);
    pose.offset = {0.0f, -dip * reach, distance * reach};
    pose.rotation = glm::angleAxis(glm::radians(lean * reach), glm::vec3(1.0f, 0.0f, 0.0f));
    return pose;
}

}  // namespace engine
