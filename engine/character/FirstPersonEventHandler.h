#pragma once

#include <functional>
#include <vector>

#include "engine/character/FirstPersonEvents.h"
#include "engine/character/ListenerList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class FirstPersonController;

// The meeting point between the first-person components and the rest of the game. It holds
// the pause value (which a game component may take over: reads and writes then go through it,
// and it decides what a pause means besides freezing the controller), and passes state changes
// and footsteps on to whoever listens. Registrations are keyed by their owner, usually `this`
// of the registering component, which removes them when it is disabled.
class FirstPersonEventHandler : public Component {
public:
    using Owner = const void*;
    struct PauseValue {
        std::function<bool()> read;
        std::function<void(bool)> write;
    };

    // Without a provider these read and write the controller's pause state.
    bool pause() const;
    void SetPause(bool paused);

    // The latest provider registered serves; removing it hands back to the one before.
    void RegisterPauseValue(Owner owner, PauseValue value);
    void UnregisterPauseValue(Owner owner);

    void AddStateListener(Owner owner, std::function<void(const FirstPersonStateEvent&)> listener);
    void AddFootstepListener(Owner owner, std::function<void(const FootstepEvent&)> listener);
    // Drops every registration of the owner: pause value and listeners.
    void RemoveAll(Owner owner);

    // Called by the first-person components.
    void NotifyStateChanged(const FirstPersonStateEvent& event) { stateListeners_.Notify(event); }
    void NotifyFootstep(const FootstepEvent& event) { footstepListeners_.Notify(event); }

    // The controller on this object or below it.
    FirstPersonController* controller() const;

private:
    struct Provider {
        Owner owner;
        PauseValue value;
    };
    std::vector<Provider> pauseProviders_;
    ListenerList<FirstPersonStateEvent> stateListeners_;
    ListenerList<FootstepEvent> footstepListeners_;
    mutable Ref<FirstPersonController> controller_;
};

}  // namespace engine
