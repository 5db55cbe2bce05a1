/*
 * Runs a four-state machine that moves two angles and a speed by the time passed, then writes the
 * angles to the child objects as turns about the vertical axis. Awake looks up only the children
 * not already set, and Update hands the frame's time to Step. The rotations are written in every
 * mode, even at rest.
 */
#include "game/house/props/RecordPlayer.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"

namespace game {

namespace {

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

void RecordPlayer::Awake() {
    if (!disc)
        disc = gameObject().FindChild("teller");
    if (!arm)
        arm = gameObject().FindChild("arm");
}

void RecordPlayer::Update() {
    Step(engine::Time::deltaTime());
}

void RecordPlayer::Step(float seconds) {
    switch (mode) {
        case Still:
            if (recordPlayerActive)
                mode = Starting;
            break;
        case Starting:
            if (!recordPlayerActive) {
                mode = Stopping;
                break;
            }
            // 30 degrees at 30 degrees a second take one second, in which the disc gains about 80
            // degrees a second; Playing then keeps that speed.
            armAngle += kArmSpeed * seconds;
            if (armAngle >= kArmOnRecord) {
                armAngle = kArmOnRecord;
                mode = Playing;
            }
            discAngle += discSpeed * seconds;
            discSpeed += kDiscSpinUp * seconds;
            break;
        case Playing:
            if (recordPlayerActive)
                discAngle += discSpeed * seconds;
            else
                mode = Stopping;
            break;
        case Stopping:
            // Carries on from the angle and speed reached so far, so neither part jumps.
            if (recordPlayerActive) {
                mode = Starting;
                break;
            }
            armAngle = std::max(0.0f, armAngle - kArmSpeed * seconds);
            discAngle += discSpeed * seconds;
            discSpeed = std::max(0.0f, discSpeed - kDiscSpinUp * seconds);
            // The exact comparison works because std::max returns 0.0f itself once a value would
            // fall below it.
            if (armAngle == 0.0f && discSpeed == 0.0f)
                mode = Still;
            break;
        default:
            break;
    }
    if (arm)
        arm->transform().SetLocalRotation(Yaw(armAngle));
    if (disc)
        disc->transform().SetLocalRotation(Yaw(discAngle));
}

}  // namespace game
