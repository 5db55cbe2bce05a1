#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweener;
class GameObject;
class Component;

// Shapes a tween just made by Tweener::Value, in chained calls:
//   Tweener::Instance().Value(owner, 60.0f, 30.0f, 0.5f).SetEase(Ease::InOutQuad)
//       .OnUpdate([this](float fov) { UpdateFieldOfView(fov); });
// Calls on a tween that has ended do nothing. Defined in TweenHandle.inl, which Tweener.h pulls in.
template <typename T>
class TweenHandle {
public:
    TweenHandle(Tweener& tweener, TweenId id, T from, T to)
        : tweener_(&tweener), id_(id), from_(from), to_(to) {}

    TweenId id() const { return id_; }

    // Called on every frame the tween moves, the last time with exactly the end value.
    TweenHandle& OnUpdate(std::function<void(const T&)> onUpdate);
    TweenHandle& OnComplete(std::function<void()> onComplete);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetIgnoreTimeScale(bool ignore);
    // Runs start → end → start; `cycles` such runs, then completes on the start value.
    // 0 loops until cancelled.
    TweenHandle& SetLoopPingPong(int cycles = 0);
    // Ends the tween silently once `owner` is destroyed, so callbacks never outlive it.
    TweenHandle& BindTo(const GameObject& owner);
    TweenHandle& BindTo(const Component& owner);

    bool IsTweening() const;
    void Cancel();

private:
    Tween* Get() const;

    Tweener* tweener_;
    TweenId id_;
    T from_;
    T to_;
};

}  // namespace engine
