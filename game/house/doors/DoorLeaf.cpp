/*
 * Turns a hinge about its vertical axis with a tween. Bind reads the starting yaw, and each update
 * stores the current one, so a new turn can begin wherever the last one stopped.
 */
#include "game/house/doors/DoorLeaf.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tweener.h"

namespace game {

namespace {

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

void DoorLeaf::Bind(engine::GameObject* hinge) {
    hinge_ = hinge;
    *yaw_ = hinge ? LocalYawOf(hinge->transform()) : 0.0f;
}

float DoorLeaf::LocalYawOf(const engine::Transform& transform) {
    const glm::vec3 forward = transform.localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // The angle of the turned +Z axis, from -180 to 180: a forward of (1, 0, 0) gives 90.
    return glm::degrees(std::atan2(forward.x, forward.z));
}

void DoorLeaf::TurnTo(float yawDegrees, float seconds) {
    engine::GameObject* hinge = hinge_.Get();
    if (!hinge)
        return;
    engine::Tweener& tweener = engine::Tweener::Instance();
    // Two tweens would fight over one leaf. A door told to close at 40 degrees swings back from
    // 40.
    tweener.Cancel(turn_);
    engine::Ref<engine::GameObject> target = hinge;
    // The callback holds the yaw and the hinge reference itself instead of this object, so it
    // stays valid if the DoorLeaf goes first.
    std::shared_ptr<float> yaw = yaw_;
    turn_ = tweener.Value(*hinge, *yaw_, yawDegrees, seconds)
                .SetEase(engine::Ease::InOutQuad)
                .OnUpdate([target, yaw](const float& degrees) {
                    *yaw = degrees;
                    if (engine::GameObject* leaf = target.Get())
                        leaf->transform().SetLocalRotation(Yaw(degrees));
                })
                .id();
}

bool DoorLeaf::IsTurning() const {
    return turn_ != 0 && engine::Tweener::Instance().IsTweening(turn_);
}

}  // namespace game
