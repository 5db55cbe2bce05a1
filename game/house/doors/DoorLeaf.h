#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

// A door leaf on its hinge, turned about its upright axis by a tween. A new turn starts where
// the last one got to, so a door that closes mid-opening swings back without a jump.
class DoorLeaf {
public:
    DoorLeaf() = default;
    // Takes the hinge and reads its resting yaw.
    void Bind(engine::GameObject* hinge);

    bool IsBound() const { return static_cast<bool>(hinge_); }
    // The hinge's local yaw as the leaf last set it [degrees].
    float yaw() const { return *yaw_; }
    // Turns to `yawDegrees` in `seconds`, easing in and out; a turn under way stops where it is.
    void TurnTo(float yawDegrees, float seconds);
    bool IsTurning() const;

    // The local yaw of a transform that is turned about its up axis only [degrees].
    static float LocalYawOf(const engine::Transform& transform);

private:
    engine::Ref<engine::GameObject> hinge_;
    std::shared_ptr<float> yaw_ = std::make_shared<float>(0.0f);  // shared with the tween
    engine::TweenId turn_ = 0;
};

}  // namespace game
