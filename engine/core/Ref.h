#pragma once

#include <memory>

namespace engine {

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

// A weak handle to a game object or component that knows when its target was destroyed:
// `if (auto* enemy = target.Get())` is the whole protocol.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <typename U>
    Ref(U* target) : target_(target) {
        if (target)
            life_ = target->LifetimeToken();
    }
    template <typename U>
    Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Token()) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle once pointed at something that is gone now.
    bool WasDestroyed() const { return life_ && !life_->alive; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    const std::shared_ptr<Lifetime>& Token() const { return life_; }

private:
    T* target_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

}  // namespace engine
