#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Behaviour placed on a game object. The engine calls the hooks in this order: Awake when the
// component first exists on an active object, OnEnable, Start before its first Update, then
// Update and LateUpdate every frame, OnDisable when it or its object stops being active, and
// OnDestroy at the end of the frame in which it was destroyed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsBeingDestroyed() const { return destroyPending_; }

    // Routines run until they finish, are stopped, or this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Destroys a component at the end of the frame (its object stays).
    static void Destroy(Component* component);

    const std::shared_ptr<Lifetime>& LifetimeToken() const { return life_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left as they are, these tell the runtime to stop calling them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Delivered by the physics system and the application; public so those systems can call
    // them, meant to be overridden like the hooks above.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Runtime;

    void RunAwake();
    void RunEnable();
    void RunDisable();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    bool usesUpdate_ = true;                       // false once the empty Update ran
    bool usesLateUpdate_ = true;                   // false once the empty LateUpdate ran
    std::uint32_t updateIndex_ = UINT32_MAX;       // place in the runtime's update list
    std::uint32_t updaterIndex_ = UINT32_MAX;      // place among those called for Update
    std::uint32_t lateUpdaterIndex_ = UINT32_MAX;  // place among those called for LateUpdate
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

}  // namespace engine
