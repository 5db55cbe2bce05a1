#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;
class Transform;

// Moves values over time and hands each frame's value to a callback: a camera's field of view
// during a kill, a door leaf's yaw, a shader colour fading in. Tweens step after LateUpdate, on
// scaled time unless they ask for real time, and a tween made during a frame first moves on
// the next one. A tween whose callbacks touch an object should be bound to it (Value(owner, ...)
// or BindTo), or it outlives that object.
class Tweener : public EngineSystem {
public:
    // The runtime's tweener, added to it on first use. Call it once at start-up when another
    // system may be the first to ask, so no system is added while systems are being stepped.
    static Tweener& Instance();

    TweenHandle<float> Value(float from, float to, float seconds);
    TweenHandle<glm::vec3> Value(const glm::vec3& from, const glm::vec3& to, float seconds);
    TweenHandle<glm::vec4> Value(const glm::vec4& from, const glm::vec4& to,
                                 float seconds);  ///< colour
    // The same, ending quietly when `owner` is destroyed.
    TweenHandle<float> Value(GameObject& owner, float from, float to, float seconds);
    TweenHandle<glm::vec3> Value(GameObject& owner, const glm::vec3& from, const glm::vec3& to,
                                 float seconds);
    TweenHandle<glm::vec4> Value(GameObject& owner, const glm::vec4& from, const glm::vec4& to,
                                 float seconds);

    // Jolts the object's world rotation by up to `strength` about each axis, fading out over
    // `seconds`, and puts it back as it was at the end. [degrees]
    TweenHandle<float> ShakeRotation(Transform& target, const glm::vec3& strength, float seconds);

    // No more callbacks, and no OnComplete. False when the tween had already ended.
    bool Cancel(TweenId id);
    // Cancels every tween bound to `owner`.
    void Cancel(const GameObject& owner);
    bool IsTweening(TweenId id) const;
    std::size_t activeCount() const;

    // For TweenHandle: the tween with this id while it runs, else null.
    Tween* Find(TweenId id) const;

    void AfterLateUpdate() override;

private:
    template <typename T>
    TweenHandle<T> Create(GameObject* owner, T from, T to, float seconds);
    // Feeds one frame's time into a tween; true when it has reached its end.
    static bool Advance(Tween& tween, float deltaSeconds);

    std::vector<std::unique_ptr<Tween>> tweens_;  // in start order, which is stepping order
    TweenId nextId_ = 1;
};

}  // namespace engine

#include "engine/tween/TweenHandle.inl"
