#pragma once

#include <string>

#include "engine/anim/AnimatorMotion.h"

namespace engine {

// A one-shot swell and shrink on a trigger: an icon flashing when something was found
// ("highlight").
class PulseMotion : public AnimatorMotion {
public:
    std::string trigger = "highlight";
    float growth = 0.25f;   ///< extra size at the peak, as a share of the rest size
    float duration = 0.4f;  ///< [s]
    int pulses = 1;

    bool isPlaying() const { return elapsed_ >= 0.0f; }

    MotionPose Evaluate(Animator& animator, float seconds) override;
    void Seek(float normalizedTime) override;

private:
    float elapsed_ = -1.0f;  ///< [s]; negative when at rest
};

}  // namespace engine
