#pragma once

#include <string>

#include "engine/anim/AnimatorMotion.h"

namespace engine {

// A one-shot thrust forwards and back on a trigger: an attack ("attack"), a bite of food
// ("eat", with repeats). Setting the trigger again during the lunge starts it over.
class LungeMotion : public AnimatorMotion {
public:
    std::string trigger = "attack";
    float distance = 0.4f;  ///< how far forwards at the peak [m]
    float dip = 0.0f;       ///< how far down at the peak [m]
    float lean = 15.0f;     ///< forward tilt at the peak [degrees]
    float duration = 0.5f;  ///< one thrust out and back [s]
    int repeats = 1;        ///< thrusts per trigger

    bool isPlaying() const { return elapsed_ >= 0.0f; }

    MotionPose Evaluate(Animator& animator, float seconds) override;
    void Seek(float normalizedTime) override;

private:
    float elapsed_ = -1.0f;  ///< into the clip [s]; negative when at rest
};

}  // namespace engine
