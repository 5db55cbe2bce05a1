#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/character/NamedStates.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class FirstPersonController;

// What the camera's named states change.
struct FirstPersonCameraMotion {
    float bobHeight = 0.03f;      ///< head rise and fall per step at full speed [m]
    float rollSwayAngle = 0.0f;   ///< the head tilts left and right this far [degrees]
    float pitchSwayAngle = 0.0f;  ///< and nods this far [degrees]
    float swayFrequency = 0.0f;   ///< [Hz]
};

// The player's eyes, on a child of the first-person controller: the up and down look (clamped),
// the head bob of walking and running ("Run" makes it stronger), and a sway that states the
// game defines can switch on. Disabling it hands the camera over to someone else (a kill turns the
// view to the monster's face): it leaves the transform alone and drops the look it is given;
// enabled again it carries on from wherever the camera was left pointing.
class FirstPersonCamera : public Component {
public:
    // tuning
    float pitchLimit = 80.0f;    ///< furthest look up or down [degrees]
    float bobStepLength = 0.5f;  ///< ground covered per head bob, one step [m]
    float bobFullSpeed = 2.6f;   ///< the bob is at full height from this speed on [m/s]
    float bobEase = 0.2f;        ///< how fast the bob grows and settles [m/s]

    StateChange SetState(std::string_view name, bool on);
    bool IsStateOn(std::string_view name) const { return states_.IsOn(name); }
    NamedStates<FirstPersonCameraMotion>& states() { return states_; }

    // Up is positive [degrees].
    float pitch() const { return pitch_; }
    void AddPitch(float degrees);
    void SetPitch(float degrees);
    // Current head offset from the rest position [m].
    glm::vec3 bobOffset() const { return bob_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    FirstPersonController* controller() const;

    NamedStates<FirstPersonCameraMotion> states_;
    mutable Ref<FirstPersonController> controller_;
    glm::vec3 restPosition_{0.0f};  ///< local eye position without bob [m]
    float pitch_ = 0.0f;            ///< [degrees]
    float bobPhase_ = 0.0f;         ///< [radians]
    float bobHeight_ = 0.0f;        ///< current, eased [m]
    glm::vec3 bob_{0.0f};
    float swayTime_ = 0.0f;  ///< [s]
};

}  // namespace engine
