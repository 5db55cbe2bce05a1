/*
 * Registers a getter and a setter for the event handler's pause value while the component is
 * enabled. The paused state is not stored here: Read asks the controller, and Write passes the
 * value on to it. Write then tells the rest of the game through the message and the sound.
 */
#include "game/round/PauseRelay.h"

#include "engine/audio/AudioManager.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/core/GameObject.h"
#include "game/core/Messenger.h"

namespace game {

void PauseRelay::OnEnable() {
    if (!handler)
        handler = gameObject().GetComponentInChildren<engine::FirstPersonEventHandler>();
    if (engine::FirstPersonEventHandler* events = handler.Get())
        events->RegisterPauseValue(
            this, {[this] { return Read(); }, [this](bool paused) { Write(paused); }});
}

void PauseRelay::OnDisable() {
    // The registered lambdas hold this object's pointer, so they must be withdrawn under the same
    // key, this.
    if (engine::FirstPersonEventHandler* events = handler.Get())
        events->UnregisterPauseValue(this);
}

bool PauseRelay::Read() const {
    engine::FirstPersonEventHandler* events = handler.Get();
    engine::FirstPersonController* controller = events ? events->controller() : nullptr;
    return controller && controller->isPaused();
}

void PauseRelay::Write(bool paused) {
    engine::FirstPersonEventHandler* events = handler.Get();
    if (engine::FirstPersonController* controller = events ? events->controller() : nullptr)
        controller->SetPaused(paused);
    // The message and the sound change go out even when there is no controller to freeze.
    Messenger::post(Messages::PAUSE, paused);
    if (paused)
        engine::AudioManager::Current().MuteEverything();
    else
        engine::AudioManager::Current().UnmuteEverything();
}

}  // namespace game
