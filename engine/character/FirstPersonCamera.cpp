/*
 * Turns the look input and the body's speed into the camera's local position and rotation.
 * AddPitch and SetPitch only store a clamped angle; LateUpdate writes the transform, with bob and
 * sway laid over the stored values. Since neither is added back into the rest position or the
 * pitch, they cannot build up from frame to frame.
 */
#include "engine/character/FirstPersonCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kRunBobHeight = 0.055f;  ///< [m]

}  // namespace

void FirstPersonCamera::Awake() {
    restPosition_ = transform().localPosition();
    states_.Define("Run",
                   [](FirstPersonCameraMotion& motion) { motion.bobHeight = kRunBobHeight; });
}

void FirstPersonCamera::OnEnable() {
    // Take the look up or down from wherever the camera was left.
    glm::vec3 forward = transform().localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // Inverts the pitch LateUpdate writes: a forward.y of 0.5 gives 30 degrees up. The inner clamp
    // keeps rounding just past 1 from making asin return NaN.
    pitch_ = std::clamp(glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f))), -pitchLimit,
                        pitchLimit);
}

FirstPersonController* FirstPersonCamera::controller() const {
    if (!controller_)
        controller_ = gameObject().GetComponentInParent<FirstPersonController>();
    return controller_.Get();
}

StateChange FirstPersonCamera::SetState(std::string_view name, bool on) {
    StateChange change = states_.Set(name, on);
    if (change == StateChange::Changed) {
        if (auto* handler = gameObject().GetComponentInParent<FirstPersonEventHandler>())
            handler->NotifyStateChanged({this, name, on});
    }
    return change;
}

void FirstPersonCamera::AddPitch(float degrees) {
    if (isActiveAndEnabled())
        SetPitch(pitch_ + degrees);
}

void FirstPersonCamera::SetPitch(float degrees) {
    pitch_ = std::clamp(degrees, -pitchLimit, pitchLimit);
}

void FirstPersonCamera::LateUpdate() {
    float dt = Time::deltaTime();
    FirstPersonCameraMotion motion = states_.Apply({});
    const FirstPersonController* body = controller();
    bool paused = body && body->isPaused();
    float speed = body && body->isGrounded() && !paused ? body->horizontalSpeed() : 0.0f;

    // Half of bobFullSpeed gives half the height: 1.3 m/s of 2.6 turns 0.03 m into 0.015 m. In the
    // air or paused the speed is 0, so the bob settles.
    float wanted = motion.bobHeight * std::min(1.0f, speed / std::max(bobFullSpeed, 1e-3f));
    bobHeight_ = math::MoveTowards(bobHeight_, wanted, bobEase * dt);
    // One bobStepLength of ground advances the phase by pi, which is one full dip of the head.
    bobPhase_ =
        std::fmod(bobPhase_ + speed * dt / std::max(bobStepLength, 1e-3f) * glm::pi<float>(),
                  glm::two_pi<float>());
    // The head is lowest when a foot comes down, once per step, and leans towards that foot.
    bob_ = {0.5f * bobHeight_ * std::cos(bobPhase_ * 0.5f),
            -bobHeight_ * std::abs(std::sin(bobPhase_)), 0.0f};

    if (!paused)
        swayTime_ += dt;
    float wave = std::sin(glm::two_pi<float>() * motion.swayFrequency * swayTime_);
    float nod = std::sin(glm::two_pi<float>() * motion.swayFrequency * 0.7f * swayTime_);
    transform().SetLocalPosition(restPosition_ + bob_);
    // A positive turn about +X tips the view down, hence the minus sign. The nod is added after
    // the clamp, so a pitch of 80 with a 2 degree nod reaches 82.
    transform().SetLocalRotation(
        glm::angleAxis(glm::radians(-(pitch_ + motion.pitchSwayAngle * nod)),
                       glm::vec3(1.0f, 0.0f, 0.0f)) *
        glm::angleAxis(glm::radians(motion.rollSwayAngle * wave), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace engine
