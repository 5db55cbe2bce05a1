#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/core/TypeName.h"

namespace game {

// Base of the scene components of which a scene holds one: class EyesManager : public
// CustomSingleton<EyesManager>. Instance() hands out the registered one, else adopts the one the
// loaded scenes hold, else makes a new object named after the type. The registration is cleared
// when that component is destroyed, so a level's singletons die with the level; a subclass that
// overrides OnDestroy calls CustomSingleton<T>::OnDestroy().
template <typename T>
class CustomSingleton : public engine::Component {
public:
    static T& Instance() {
        if (!instance_) {
            T* found = engine::FindObjectOfType<T>();
            if (!found)
                found = &engine::GameObject::Create(std::string(TypeName<T>())).AddComponent<T>();
            Register(found);
        }
        return *instance_;
    }

    static bool HasInstance() { return instance_ != nullptr; }

    // True once the registered instance has been destroyed and no other has taken its place;
    // lets teardown code skip a singleton instead of making a fresh one in a dying scene.
    static bool IsDestroyed() { return destroyed_; }

    // Keeps this object (with its root) across scene loads.
    void MakeDontDestroyOnLoad() { engine::DontDestroyOnLoad(gameObject()); }

protected:
    void OnDestroy() override {
        if (instance_ == this) {
            instance_ = nullptr;
            destroyed_ = true;
        }
    }

private:
    static void Register(T* instance) {
        instance_ = instance;
        destroyed_ = false;
    }

    static inline T* instance_ = nullptr;
    static inline bool destroyed_ = false;
};

}  // namespace game
