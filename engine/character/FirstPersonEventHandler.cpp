/*
 * Sends pause reads and writes to the last provider in the list, or to the controller when there
 * is none, and keeps the listener lists that the other first-person components notify. Providers
 * stand in order of registration, with at most one entry per owner.
 */
#include "engine/character/FirstPersonEventHandler.h"

#include <algorithm>

#include "engine/character/FirstPersonController.h"
#include "engine/core/GameObject.h"

namespace engine {

FirstPersonController* FirstPersonEventHandler::controller() const {
    if (!controller_)
        controller_ = gameObject().GetComponentInChildren<FirstPersonController>(true);
    return controller_.Get();
}

bool FirstPersonEventHandler::pause() const {
    // Reading and writing fall back separately: a last provider without a read function leaves the
    // answer to the controller, not to the provider before it.
    if (!pauseProviders_.empty() && pauseProviders_.back().value.read)
        return pauseProviders_.back().value.read();
    const FirstPersonController* body = controller();
    return body && body->isPaused();
}

void FirstPersonEventHandler::SetPause(bool paused) {
    if (!pauseProviders_.empty() && pauseProviders_.back().value.write) {
        // Copied: the provider may unregister itself while it runs.
        auto write = pauseProviders_.back().value.write;
        // The controller's own flag is not set on this path; that is left to the provider.
        write(paused);
        return;
    }
    if (FirstPersonController* body = controller())
        body->SetPaused(paused);
}

void FirstPersonEventHandler::RegisterPauseValue(Owner owner, PauseValue value) {
    // Registering again moves the owner to the end: A, B, then A leaves B, A.
    UnregisterPauseValue(owner);
    pauseProviders_.push_back({owner, std::move(value)});
}

void FirstPersonEventHandler::UnregisterPauseValue(Owner owner) {
    std::erase_if(pauseProviders_,
                  [&](const Provider& provider) { return provider.owner == owner; });
}

void FirstPersonEventHandler::AddStateListener(
    Owner owner, std::function<void(const FirstPersonStateEvent&)> listener) {
    stateListeners_.Add(owner, std::move(listener));
}

void FirstPersonEventHandler::AddFootstepListener(
    Owner owner, std::function<void(const FootstepEvent&)> listener) {
    footstepListeners_.Add(owner, std::move(listener));
}

void FirstPersonEventHandler::RemoveAll(Owner owner) {
    UnregisterPauseValue(owner);
    stateListeners_.Remove(owner);
    footstepListeners_.Remove(owner);
}

}  // namespace engine
