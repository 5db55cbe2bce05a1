/*
 * Turns aiming errors into look-pad and stick input for a first-person body. LookAt and
 * WalkTowards each measure how far the current view is from a point and hand that error to Turn,
 * which limits it per frame and converts it to pixels. Since the error is measured afresh on each
 * call, both are meant to be called every frame until the aim is reached. The input, body and eyes
 * are held as references that may come back null, and each use checks for that.
 */
#include "game/autoplay/AutoplaySteering.h"

#include <algorithm>
#include <cmath>

#include "engine/character/FirstPersonInput.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {

// Gives the shorter way round, from -180 to 180: an error of 350 becomes -10.
float Wrap(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// With x before z the angle is 0 along +Z and 90 along +X, unlike the usual mathematical order.
float YawOf(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// Height against flat length keeps the result between -90 and 90, even straight up, where the flat
// length is 0.
float PitchOf(const glm::vec3& direction) {
    const float flat = glm::length(glm::vec2(direction.x, direction.z));
    return glm::degrees(std::atan2(direction.y, flat));
}

}  // namespace

AutoplaySteering::AutoplaySteering(engine::FirstPersonInput& input, engine::GameObject& body,
                                   engine::GameObject& eyes)
    : input_(&input), body_(&body), eyes_(&eyes) {}

float AutoplaySteering::bodyYaw() const {
    const engine::GameObject* body = body_.Get();
    return body ? YawOf(body->transform().forward()) : 0.0f;
}

float AutoplaySteering::eyesPitch() const {
    const engine::GameObject* eyes = eyes_.Get();
    return eyes ? PitchOf(eyes->transform().forward()) : 0.0f;
}

float AutoplaySteering::LookAt(const glm::vec3& point, float deltaSeconds) {
    const engine::GameObject* eyes = eyes_.Get();
    // Without eyes the largest possible yaw error is returned, so a caller waiting for a small
    // angle does not take the aim as reached.
    if (!eyes)
        return 180.0f;
    const glm::vec3 to = point - eyes->transform().position();
    // Yaw is measured on the body and pitch on the eyes, yet the direction starts at the eyes,
    // since that is where the view comes from.
    const float yawError = Wrap(YawOf(to) - bodyYaw());
    const float pitchError = PitchOf(to) - eyesPitch();
    Turn(yawError, pitchError, deltaSeconds);
    // The errors are those from before this frame's turn, and the larger one counts, so both axes
    // must be close for a small result.
    return std::max(std::abs(yawError), std::abs(pitchError));
}

void AutoplaySteering::WalkTowards(const glm::vec3& point, float deltaSeconds, float speedScale) {
    engine::FirstPersonInput* input = input_.Get();
    const engine::GameObject* body = body_.Get();
    if (!input || !body)
        return;
    const glm::vec3 to = point - body->transform().position();
    const float yawError = Wrap(YawOf(to) - bodyYaw());
    // A pitch error of minus the current pitch brings the view back to level.
    Turn(yawError, -eyesPitch(), deltaSeconds);
    const float off = std::abs(yawError);
    float forward = 0.0f;
    // The push fades between the cones: with 35 and 80 degrees, being 57.5 off gives (80 - 57.5) /
    // 45 = 0.5. Beyond the stop cone the body turns on the spot.
    if (off <= walkCone)
        forward = 1.0f;
    else if (off < stopCone)
        forward = (stopCone - off) / (stopCone - walkCone);
    input->SetMoveVector({0.0f, forward * std::clamp(speedScale, 0.0f, 1.0f)});
}

void AutoplaySteering::Stop() {
    if (engine::FirstPersonInput* input = input_.Get())
        input->SetMoveVector({0.0f, 0.0f});
}

// Degrees become look-pad pixels by the player's own sensitivity; a turn is spread over frames
// so it looks like a thumb rather than a jump cut.
void AutoplaySteering::Turn(float yawError, float pitchError, float deltaSeconds) {
    engine::FirstPersonInput* input = input_.Get();
    if (!input)
        return;
    // At 540 degrees/s a frame of 1/60 s allows 9 degrees on each axis. The floor of 1 ms still
    // permits a small turn when the frame time is zero.
    const float step = turnRate * std::max(deltaSeconds, 1e-3f);
    const glm::vec2 turn(std::clamp(yawError, -step, step), std::clamp(pitchError, -step, step));
    const glm::vec2 degreesPerPixel = input->lookSensitivity * input->touchLookScale;
    // A sensitivity near zero on either axis would make the division below blow up, so no look
    // input is set at all.
    if (std::abs(degreesPerPixel.x) < 1e-6f || std::abs(degreesPerPixel.y) < 1e-6f)
        return;
    glm::vec2 pixels = turn / degreesPerPixel;
    if (input->invertLook)
        pixels.y = -pixels.y;
    input->SetLookDelta(pixels);
}

}  // namespace game
