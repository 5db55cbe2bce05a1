#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

template <typename T>
Tween* TweenHandle<T>::Get() const {
    return tweener_->Find(id_);
}

template <typename T>
TweenHandle<T>& TweenHandle<T>::OnUpdate(std::function<void(const T&)> onUpdate) {
    if (Tween* tween = Get()) {
        // The ends are delivered as given, not as a blend that rounds near them.
        tween->apply = [from = from_, to = to_, onUpdate = std::move(onUpdate)](float eased) {
            if (eased >= 1.0f) {
                onUpdate(to);
            } else if (eased <= 0.0f) {
                onUpdate(from);
            } else {
                onUpdate(T(from + (to - from) * eased));
            }
        };
    }
    return *this;
}

template <typename T>
TweenHandle<T>& TweenHandle<T>::OnComplete(std::function<void()> onComplete) {
    if (Tween* tween = Get())
        tween->onComplete = std::move(onComplete);
    return *this;
}

template <typename T>
TweenHandle<T>& TweenHandle<T>::SetEase(Ease ease) {
    if (Tween* tween = Get())
        tween->ease = ease;
    return *this;
}

template <typename T>
TweenHandle<T>& TweenHandle<T>::SetDelay(float seconds) {
    if (Tween* tween = Get())
        tween->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

template <typename T>
TweenHandle<T>& TweenHandle<T>::SetIgnoreTimeScale(bool ignore) {
    if (Tween* tween = Get())
        tween->ignoreTimeScale = ignore;
    return *this;
}

template <typename T>
TweenHandle<T>& TweenHandle<T>::SetLoopPingPong(int cycles) {
    if (Tween* tween = Get()) {
        tween->pingPong = true;
        tween->pingPongCycles = cycles > 0 ? cycles : 0;
    }
    return *this;
}

template <typename T>
TweenHandle<T>& TweenHandle<T>::BindTo(const GameObject& owner) {
    if (Tween* tween = Get()) {
        tween->ownerLife = owner.LifetimeToken();
        tween->owner = &owner;
    }
    return *this;
}

template <typename T>
TweenHandle<T>& TweenHandle<T>::BindTo(const Component& owner) {
    if (Tween* tween = Get()) {
        tween->ownerLife = owner.LifetimeToken();
        tween->owner = &owner;
    }
    return *this;
}

template <typename T>
bool TweenHandle<T>::IsTweening() const {
    return tweener_->IsTweening(id_);
}

template <typename T>
void TweenHandle<T>::Cancel() {
    tweener_->Cancel(id_);
}

}  // namespace engine
