#include "game/enemies/MonsterAnimations.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/BobMotion.h"
#include "engine/anim/LungeMotion.h"
#include "engine/anim/SwayMotion.h"
#include "engine/anim/TurnMotion.h"
#include "engine/core/GameObject.h"
#include "game/enemies/PassSpeedToAnimator.h"

namespace game {

namespace {

constexpr const char* kSpeed = PassSpeedToAnimator::kSpeedParameter;
constexpr float kWalkingSpeed = 1.5f;  ///< patrol speed the gaits are tuned for [m/s]

// Krasue: a hovering head; at a kill it trembles and lunges at the face.
constexpr float kHoverHeight = 0.06f;     ///< [m]
constexpr float kHoverRate = 0.35f;       ///< [Hz]
constexpr float kTrembleHeight = 0.015f;  ///< while it kills [m]
constexpr float kTrembleRate = 5.0f;      ///< [Hz]
constexpr float kHeadSwayRate = 0.25f;    ///< [Hz]
constexpr float kOrgansLag = 0.12f;       ///< behind the head [sways]
constexpr float kEntrailsLag = 0.28f;     ///< behind the head [sways]
constexpr float kHeadLungeReach = 0.35f;  ///< [m]
constexpr float kHeadLungeTime = 0.6f;    ///< [s]
constexpr float kHeadLungeLean = 20.0f;   ///< [degrees]

// Witch and Charlie: a two-step shuffle, one sway per two steps.
constexpr float kStepRate = 1.6f;            ///< steps per second at walking speed [Hz]
constexpr float kStepHeight = 0.04f;         ///< [m]
constexpr float kStandingSway = 0.2f;        ///< share of the sway kept standing still
constexpr float kSpinTime = 1.2f;            ///< the witch's spin back to life [s]
constexpr float kWitchBendReach = 0.3f;      ///< [m]
constexpr float kWitchBendLean = 30.0f;      ///< [degrees]
constexpr float kWitchBendTime = 0.7f;       ///< [s]
constexpr float kCharlieStepRate = 1.2f;     ///< long slow strides [Hz]
constexpr float kCharlieStepHeight = 0.05f;  ///< [m]
constexpr float kStoopReach = 0.5f;          ///< [m]
constexpr float kStoopDip = 0.3f;            ///< [m]
constexpr float kStoopLean = 35.0f;          ///< [degrees]
constexpr float kStoopTime = 0.8f;           ///< [s]

// Dog: a trot, the diagonal legs together, the body bobbing on each footfall.
constexpr float kTrotRate = 1.1f;    ///< leg swings per second at walking speed [Hz]
constexpr float kLegSwing = 25.0f;   ///< [degrees]
constexpr float kWalkBob = 0.03f;    ///< [m]
constexpr float kRunBob = 0.06f;     ///< [m]
constexpr float kRunBobRate = 3.2f;  ///< [Hz]
constexpr float kBiteReach = 0.35f;  ///< [m]
constexpr float kBiteTime = 0.4f;    ///< [s]
constexpr float kGnawDip = 0.25f;    ///< [m]
constexpr float kGnawLean = 35.0f;   ///< [degrees]
constexpr float kGnawTime = 0.5f;    ///< one bite of meat [s]
constexpr int kGnawBites = 2;        ///< bites in the one second of eating

engine::GameObject* Pivot(engine::GameObject& model, std::string_view name) {
    return model.FindChild(name);
}

engine::SwayMotion& Sway(engine::Animator& animator, engine::GameObject& part,
                         const glm::vec3& angles, float frequency) {
    auto& sway = animator.AddMotion<engine::SwayMotion>(part);
    sway.angles = angles;
    sway.frequency = frequency;
    return sway;
}

void FollowSpeed(engine::SwayMotion& sway, float restShare) {
    sway.speedParameter = kSpeed;
    sway.referenceSpeed = kWalkingSpeed;
    sway.restShare = restShare;
}

engine::LungeMotion& Lunge(engine::Animator& animator, engine::GameObject& part,
                           const char* trigger, float reach, float lean, float seconds) {
    auto& lunge = animator.AddMotion<engine::LungeMotion>(part, trigger);
    lunge.trigger = trigger;
    lunge.distance = reach;
    lunge.lean = lean;
    lunge.duration = seconds;
    return lunge;
}

// A walking bob that trembles while the monster kills and settles again on "idle" or "revive".
engine::BobMotion& StepBob(engine::Animator& animator, engine::GameObject& part, float height,
                           float rate) {
    auto& bob = animator.AddMotion<engine::BobMotion>(part, "bob");
    bob.height = height;
    bob.frequency = rate;
    bob.speedParameter = kSpeed;
    bob.referenceSpeed = kWalkingSpeed;
    bob.AddGait("attack", kTrembleHeight, kTrembleRate);
    bob.AddGait("idle", height, rate);
    bob.AddGait("revive", height, rate);
    return bob;
}

}  // namespace

void MonsterAnimations::BindKrasue(engine::Animator& animator, engine::GameObject& model) {
    engine::GameObject* head = Pivot(model, "Head");
    if (!head)
        return;
    // It floats whether it moves or not: the hover ignores the walking speed.
    auto& hover = animator.AddMotion<engine::BobMotion>(*head, "hover");
    hover.height = kHoverHeight;
    hover.frequency = kHoverRate;
    hover.AddGait("attack", kTrembleHeight, kTrembleRate);
    hover.AddGait("idle", kHoverHeight, kHoverRate);
    hover.AddGait("revive", kHoverHeight, kHoverRate);
    Sway(animator, *head, {3.0f, 6.0f, 4.0f}, kHeadSwayRate);
    Lunge(animator, *head, "attack", kHeadLungeReach, kHeadLungeLean, kHeadLungeTime);
    if (engine::GameObject* organs = Pivot(model, "Organs")) {
        auto& trail = Sway(animator, *organs, {6.0f, 0.0f, 8.0f}, kHeadSwayRate);
        trail.drift = {0.02f, 0.0f, 0.02f};
        trail.lag = kOrgansLag;
    }
    if (engine::GameObject* entrails = Pivot(model, "Entrails")) {
        auto& trail = Sway(animator, *entrails, {10.0f, 0.0f, 14.0f}, kHeadSwayRate);
        trail.drift = {0.03f, 0.0f, 0.03f};
        trail.lag = kEntrailsLag;
    }
}

void MonsterAnimations::BindWitch(engine::Animator& animator, engine::GameObject& model) {
    StepBob(animator, model, kStepHeight, kStepRate);
    FollowSpeed(Sway(animator, model, {2.0f, 3.0f, 4.0f}, kStepRate * 0.5f), kStandingSway);
    auto& spin = animator.AddMotion<engine::TurnMotion>(model, "revive");
    spin.trigger = "revive";
    spin.angle = 360.0f;
    spin.duration = kSpinTime;
    if (engine::GameObject* upper = Pivot(model, "Upper"))
        Lunge(animator, *upper, "attack", kWitchBendReach, kWitchBendLean, kWitchBendTime);
}

void MonsterAnimations::BindCharlie(engine::Animator& animator, engine::GameObject& model) {
    StepBob(animator, model, kCharlieStepHeight, kCharlieStepRate);
    // The whole body rolls over the foot it stands on: the lurch.
    FollowSpeed(Sway(animator, model, {2.0f, 3.0f, 6.0f}, kCharlieStepRate * 0.5f), kStandingSway);
    engine::GameObject* upper = Pivot(model, "Upper");
    if (!upper)
        return;
    auto& loll = Sway(animator, *upper, {4.0f, 0.0f, 5.0f}, kCharlieStepRate * 0.5f);
    FollowSpeed(loll, 0.4f);
    loll.lag = 0.2f;
    Lunge(animator, *upper, "attack", kStoopReach, kStoopLean, kStoopTime).dip = kStoopDip;
}

void MonsterAnimations::BindDog(engine::Animator& animator, engine::GameObject& model) {
    constexpr struct {
        const char* name;
        float lag;  ///< [swings]
    } kLegs[] = {{"FrontLeftLeg", 0.0f},
                 {"BackRightLeg", 0.0f},
                 {"FrontRightLeg", 0.5f},
                 {"BackLeftLeg", 0.5f}};
    for (const auto& leg : kLegs) {
        engine::GameObject* hip = Pivot(model, leg.name);
        if (!hip)
            continue;
        auto& swing = Sway(animator, *hip, {kLegSwing, 0.0f, 0.0f}, kTrotRate);
        swing.pitchBeats = 1;
        swing.lag = leg.lag;
        FollowSpeed(swing, 0.0f);
    }
    engine::GameObject* body = Pivot(model, "Body");
    if (!body)
        return;
    auto& bob = StepBob(animator, *body, kWalkBob, 2.0f * kTrotRate);
    bob.AddGait("walk", kWalkBob, 2.0f * kTrotRate);
    bob.AddGait("run", kRunBob, kRunBobRate);
    engine::GameObject* head = Pivot(*body, "Head");
    if (!head)
        return;
    FollowSpeed(Sway(animator, *head, {5.0f, 4.0f, 0.0f}, kTrotRate), 0.3f);
    Lunge(animator, *head, "attack", kBiteReach, kHeadLungeLean, kBiteTime);
    auto& gnaw = Lunge(animator, *head, "eat", 0.1f, kGnawLean, kGnawTime);
    gnaw.dip = kGnawDip;
    gnaw.repeats = kGnawBites;
}

}  // namespace game
