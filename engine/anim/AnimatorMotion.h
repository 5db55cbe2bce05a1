#pragma once

#include <string>

#include "engine/anim/MotionPose.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class GameObject;

// One procedural clip of an Animator: it reads the animator's parameters, keeps its own time
// and says how far its target is moved from rest. Made with Animator::AddMotion.
class AnimatorMotion {
public:
    virtual ~AnimatorMotion() = default;

    const std::string& name() const { return name_; }
    GameObject* target() const { return target_.Get(); }

    // Advances by `seconds` (already scaled by the animator's speed).
    virtual MotionPose Evaluate(Animator& animator, float seconds) = 0;
    // Jumps to a point of the clip, 0 its start and 1 its end.
    virtual void Seek(float normalizedTime) = 0;

private:
    friend class Animator;
    std::string name_;
    Ref<GameObject> target_;
};

}  // namespace engine
