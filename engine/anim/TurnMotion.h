#pragma once

#include <string>

#include "engine/anim/AnimatorMotion.h"

namespace engine {

// A one-shot turn about the target's up axis on a trigger, eased in and out: a monster
// spinning back to life ("revive" with a full turn), a head looking round. The turn stays
// where it ends; a full turn ends where it began.
class TurnMotion : public AnimatorMotion {
public:
    std::string trigger = "revive";
    float angle = 360.0f;   ///< to the left, seen from above [degrees]
    float duration = 1.0f;  ///< [s]

    float currentAngle() const { return current_; }  ///< [degrees]

    MotionPose Evaluate(Animator& animator, float seconds) override;
    void Seek(float normalizedTime) override;

private:
    float start_ = 0.0f;     ///< angle when the turn began [degrees]
    float current_ = 0.0f;   ///< [degrees]
    float elapsed_ = -1.0f;  ///< [s]; negative when still
};

}  // namespace engine
