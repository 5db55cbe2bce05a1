#pragma once

#include <string_view>

#include "engine/character/NamedStates.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class FirstPersonController;

// What the footsteps' named states change.
struct FootstepMotion {
    float strideScale = 1.0f;   ///< on top of the stride length
    float strideJitter = 0.0f;  ///< each stride is longer or shorter by up to this share
};

// Counts the ground the first-person controller covers and tells the event handler of a
// footstep every stride while it walks on the ground. Running takes longer strides; a state
// the game defines can make them uneven.
class FirstPersonFootsteps : public Component {
public:
    // tuning
    float strideLength = 0.5f;    ///< ground covered per footstep at a walk [m]
    float runStrideScale = 1.5f;  ///< strides are this much longer when running
    float minimumSpeed = 0.2f;    ///< slower than this makes no footsteps [m/s]

    StateChange SetState(std::string_view name, bool on);
    bool IsStateOn(std::string_view name) const { return states_.IsOn(name); }
    NamedStates<FootstepMotion>& states() { return states_; }

    int stepCount() const { return steps_; }

protected:
    void LateUpdate() override;

private:
    float NextStride(const FootstepMotion& motion, bool running) const;

    NamedStates<FootstepMotion> states_;
    Ref<FirstPersonController> controller_;
    float travelled_ = 0.0f;  ///< since the last footstep [m]
    float stride_ = 0.0f;     ///< length of the stride under way [m]
    int steps_ = 0;
};

}  // namespace engine
