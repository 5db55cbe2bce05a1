#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/AnimatorMotion.h"

namespace engine {

// A slow looping rock about the target's own axes, with a small drift: a floating head swaying
// as it hangs in the air, entrails trailing behind it, a tall figure lurching from foot to
// foot, a leg swinging in a trot. Yaw and roll follow the sway; pitch nods twice per sway, as a
// body dips on each step, or swings once with it, as a leg does. A lag lets a trailing part follow
// its leader late. With a speed parameter the sway follows it, keeping `restShare` of itself when
// standing still.
class SwayMotion : public AnimatorMotion {
public:
    glm::vec3 angles{0.0f, 0.0f, 5.0f};  ///< peak pitch (X), yaw (Y) and roll (Z) [degrees]
    glm::vec3 drift{0.0f};               ///< peak shift at the sway's ends [m]
    float frequency = 0.5f;              ///< sways per second [Hz]
    int pitchBeats = 2;                  ///< pitch swings per sway: 2 nods on each step, 1 a leg
    float lag = 0.0f;                    ///< behind an unlagged sway [sways, 0..1]
    std::string speedParameter;          ///< a float parameter; empty for a sway that ignores it
    float referenceSpeed = 1.0f;         ///< speed at which the sway is as set [m/s]
    float restShare = 0.0f;              ///< of the sway kept at speed 0 [0..1]

    float phase() const { return phase_; }  ///< [sways, 0..1]

    MotionPose Evaluate(Animator& animator, float seconds) override;
    void Seek(float normalizedTime) override;

private:
    float phase_ = 0.0f;  ///< [sways, 0..1]
};

}  // namespace engine
