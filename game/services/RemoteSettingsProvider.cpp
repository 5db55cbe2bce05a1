/*
 * Keeps a single provider alive across scenes and copies one string out of the remote settings
 * whenever a successful update arrives. The first instance subscribes in Awake, and OnCompleted
 * fills the public fields until OnDestroy unsubscribes.
 */
#include "game/services/RemoteSettingsProvider.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/services/OnlineServices.h"

namespace game {

void RemoteSettingsProvider::Awake() {
    if (instance_ && instance_ != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
    if (OnlineServices* services = OnlineServices::Find()) {
        subscription_ = services->remoteSettings().Subscribe(
            [this](const engine::RemoteSettingsUpdate& update) { OnCompleted(update); });
    }
}

void RemoteSettingsProvider::OnDestroy() {
    // A duplicate removed in Awake ends here too; it must leave the live instance and its
    // subscription alone.
    if (instance_ != this)
        return;
    instance_ = nullptr;
    if (OnlineServices* services = OnlineServices::Find(); services && subscription_)
        services->remoteSettings().Unsubscribe(subscription_);
}

void RemoteSettingsProvider::OnCompleted(const engine::RemoteSettingsUpdate& update) {
    // Any status but 200 keeps the earlier values.
    if (update.serverResponse != 200)
        return;
    settingsAvailable = true;
    if (OnlineServices* services = OnlineServices::Find()) {
        firstTimePlayingDifficulty =
            services->remoteSettings().GetString(kFirstTimePlayingDifficultyKey, "Normal");
    }
}

}  // namespace game
