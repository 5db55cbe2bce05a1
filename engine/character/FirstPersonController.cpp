/*
 * Drives the player's body once per frame: look input turns it about +Y, then move input and
 * gravity become a single CharacterController::Move. Look runs before Walk because Walk takes its
 * direction from the rotation Look has just written. Named states are applied to a fresh
 * FirstPersonMotion each frame, so they leave the tuning fields alone. Awake has to run first, as
 * the other methods use body_ and input_ without checking them.
 */
#include "engine/character/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/character/CharacterController.h"
#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr float kSwayEase = 4.0f;     ///< how fast the sway grows and fades [degrees/s]
constexpr float kMovingSpeed = 0.1f;  ///< slower than this is standing still [m/s]

}  // namespace

void FirstPersonController::Awake() {
    body_ = gameObject().GetComponent<CharacterController>();
    if (!body_)
        body_ = &gameObject().AddComponent<CharacterController>();
    input_ = gameObject().GetComponent<FirstPersonInput>();
    if (!input_)
        input_ = &gameObject().AddComponent<FirstPersonInput>();

    states_.Define("Run", [](FirstPersonMotion& motion) { motion.running = true; });
    states_.Define("Freeze", [](FirstPersonMotion& motion) {
        motion.canMove = false;
        motion.canLook = false;
    });

    glm::vec3 forward = transform().forward();
    yaw_ = glm::degrees(std::atan2(forward.x, forward.z));
    // Tuning set before this point becomes what ResetStates goes back to; later changes need their
    // own SetAsDefault call to survive it.
    SetAsDefault();
}

StateChange FirstPersonController::SetState(std::string_view name, bool on) {
    StateChange change = states_.Set(name, on);
    if (change == StateChange::Changed) {
        if (FirstPersonEventHandler* handler = eventHandler())
            handler->NotifyStateChanged({this, name, on});
    }
    return change;
}

void FirstPersonController::ResetStates() {
    for (const std::string& name : states_.active())
        SetState(name, false);
    RestoreDefaults();
    input_->RestoreDefaults();
}

void FirstPersonController::SetAsDefault() {
    defaults_ = {walkSpeed, runSpeed, gravity, maxFallSpeed};
}

void FirstPersonController::RestoreDefaults() {
    walkSpeed = defaults_.walkSpeed;
    runSpeed = defaults_.runSpeed;
    gravity = defaults_.gravity;
    maxFallSpeed = defaults_.maxFallSpeed;
}

void FirstPersonController::SetYaw(float degrees) {
    yaw_ = degrees;
    transform().SetRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0.0f, 1.0f, 0.0f)));
}

bool FirstPersonController::isGrounded() const {
    return body_->isGrounded();
}

glm::vec3 FirstPersonController::velocity() const {
    return body_->velocity();
}

// This is the speed achieved, not the one asked for, so it drops towards 0 when a wall blocks the
// way. A paused Update makes no Move and leaves the last value standing, so callers have to check
// isPaused as well.
float FirstPersonController::horizontalSpeed() const {
    glm::vec3 v = body_->velocity();
    return glm::length(glm::vec2(v.x, v.z));
}

FirstPersonCamera* FirstPersonController::camera() const {
    if (!camera_)
        camera_ = gameObject().GetComponentInChildren<FirstPersonCamera>(true);
    return camera_.Get();
}

FirstPersonEventHandler* FirstPersonController::eventHandler() const {
    if (!handler_)
        handler_ = gameObject().GetComponentInParent<FirstPersonEventHandler>();
    return handler_.Get();
}

void FirstPersonController::Update() {
    if (paused_) {
        input_->ConsumeLook();  // a drag made while paused does not turn the view afterwards
        // fallSpeed_ is kept, so a fall interrupted by a pause goes on at the same speed.
        running_ = false;
        return;
    }
    float dt = Time::deltaTime();
    FirstPersonMotion motion = states_.Apply({});
    Look(motion, dt);
    Walk(motion, dt);
}

void FirstPersonController::Look(const FirstPersonMotion& motion, float dt) {
    // Taken even when canLook is off, so a drag made during "Freeze" is dropped, not saved up.
    glm::vec2 look = input_->ConsumeLook();
    if (motion.canLook) {
        // Wraps to -180..180: 179 plus 5 becomes -176.
        yaw_ = std::remainder(yaw_ + look.x, 360.0f);
        if (FirstPersonCamera* eyes = camera())
            eyes->AddPitch(look.y);
    }
    swayAngle_ = math::MoveTowards(swayAngle_, motion.lookSwayAngle, kSwayEase * dt);
    swayTime_ += dt;
    float sway = swayAngle_ * std::sin(glm::two_pi<float>() * motion.lookSwayFrequency * swayTime_);
    // The sway goes into the rotation but not into yaw_, so the heading does not drift; Walk still
    // follows the swayed view.
    transform().SetRotation(glm::angleAxis(glm::radians(yaw_ + sway), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void FirstPersonController::Walk(const FirstPersonMotion& motion, float dt) {
    // Without canMove the body still falls, since gravity is applied below regardless.
    glm::vec2 wanted = motion.canMove ? input_->moveVector() : glm::vec2(0.0f);
    bool running = motion.running || input_->runHeld();
    float speed = (running ? runSpeed : walkSpeed) * motion.speedScale;
    glm::vec3 forward = transform().forward();
    forward.y = 0.0f;
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    glm::vec3 right{forward.z, 0.0f, -forward.x};
    glm::vec3 walk = (right * wanted.x + forward * wanted.y) * speed;

    fallSpeed_ = std::max(fallSpeed_ - gravity * dt, -maxFallSpeed);
    CollisionFlags flags = body_->Move(walk * dt + glm::vec3(0.0f, fallSpeed_ * dt, 0.0f));
    // Clearing the speed on ground keeps it from building up while standing; otherwise walking off
    // a ledge after some 3 s would start at the full 30 m/s. A ceiling cancels only upward speed,
    // so touching one while falling does not restart the fall.
    if (HasFlag(flags, CollisionFlags::Below) ||
        (HasFlag(flags, CollisionFlags::Above) && fallSpeed_ > 0.0f))
        fallSpeed_ = 0.0f;
    // Read after Move, so holding run against a wall does not count as running.
    running_ = running && horizontalSpeed() > kMovingSpeed;
}

}  // namespace engine
