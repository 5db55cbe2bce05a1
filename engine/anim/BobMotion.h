#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorMotion.h"

namespace engine {

// A looping rise and fall: a monster's gait, a floating head, a breathing idle. Gaits switch
// the bob's height and rate when their trigger is set ("walk", "run", "idle"...). With a speed
// parameter the bob follows it: still at 0, full at the reference speed.
class BobMotion : public AnimatorMotion {
public:
    float height = 0.05f;         ///< peak rise and fall [m]
    float frequency = 1.0f;       ///< bobs per second [Hz]
    float sway = 0.0f;            ///< side-to-side roll at the top of each bob [degrees]
    std::string speedParameter;   ///< a float parameter; empty for a bob that ignores speed
    float referenceSpeed = 1.0f;  ///< speed at which the bob is as set [m/s]

    void AddGait(std::string trigger, float gaitHeight, float gaitFrequency);

    MotionPose Evaluate(Animator& animator, float seconds) override;
    void Seek(float normalizedTime) override { phase_ = normalizedTime; }

private:
    struct Gait {
        std::string trigger;
        float height;     ///< [m]
        float frequency;  ///< [Hz]
    };
    std::vector<Gait> gaits_;
    float phase_ = 0.0f;  ///< in bobs, 0..1
};

}  // namespace engine
