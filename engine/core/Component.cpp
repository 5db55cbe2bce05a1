/*
 * Turns changes of the enabled flag into paired lifecycle hooks and ties routines to their
 * component. SetEnabled and the owning game object both go through RunAwake, RunEnable and
 * RunDisable, whose flags keep a hook from running twice in a row. Registration, queued starts,
 * destruction and routines are handed to the Runtime.
 */
#include "engine/core/Component.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() {
    if (Runtime::Exists())
        Runtime::Current().routines().StopAll(this);
    life_->alive = false;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::Update() {
    // Reached when a class has no override, but also when an override calls the base, which clears
    // the flag just the same.
    usesUpdate_ = false;
}

void Component::LateUpdate() {
    usesLateUpdate_ = false;
}

bool Component::isActiveAndEnabled() const {
    return enabledState_ && !destroyed_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // The wish is already stored in enabled_; on an inactive object the hooks wait until
    // activation reads it.
    if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy() || !gameObject_->scene())
        return;
    if (enabled) {
        if (!awoken_)
            RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The second condition admits routines started from Awake, when awoken_ is set but
    // enabledState_ is not yet.
    if (!isActiveAndEnabled() && !(enabled_ && awoken_ && gameObject_->activeInHierarchy())) {
        spdlog::warn("routine not started: \"{}\" is inactive", gameObject_->name());
        return {};
    }
    return Runtime::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    Runtime::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Runtime::Current().routines().StopAll(this);
}

void Component::Destroy(Component* component) {
    if (component && !component->destroyPending_)
        Runtime::Current().QueueDestroy(*component);
}

void Component::RunAwake() {
    awoken_ = true;
    Runtime::Current().Register(*this);
    Awake();
}

void Component::RunEnable() {
    if (enabledState_ || destroyed_)
        return;
    // Set before OnEnable runs, so a component that disables itself in that hook still gets its
    // OnDisable.
    enabledState_ = true;
    if (awoken_ && Runtime::Exists())
        Runtime::Current().NoteReadiness(*this);
    OnEnable();
    if (!started_)
        Runtime::Current().QueueStart(*this);
}

void Component::RunDisable() {
    if (!enabledState_)
        return;
    enabledState_ = false;
    if (awoken_ && Runtime::Exists())
        Runtime::Current().NoteReadiness(*this);
    OnDisable();
}

}  // namespace engine
