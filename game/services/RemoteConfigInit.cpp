#include "game/services/RemoteConfigInit.h"

#include <spdlog/spdlog.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/core/GameState.h"
#include "game/services/OnlineServices.h"
#include "game/services/RemoteConfigApplier.h"
#include "game/services/RemoteConfigDefaults.h"

namespace game {

bool RemoteConfigInit::IsInitialized() {
    RemoteConfigInit* instance = instance_.load();
    return instance && instance->isInitialized();
}

void RemoteConfigInit::Awake() {
    if (instance_.load() && instance_.load() != this) {
        duplicate_ = true;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

void RemoteConfigInit::OnDestroy() {
    if (instance_.load() == this)
        instance_ = nullptr;
}

void RemoteConfigInit::Start() {
    if (duplicate_)
        return;
    OnlineServices* services = OnlineServices::Find();
    if (!services) {
        spdlog::error(
            "Could not resolve all remote configuration dependencies: no online services");
        return;
    }
    engine::RemoteConfigClient& client = services->remoteConfig();
    engine::Ref<RemoteConfigInit> self(this);
    // The check may finish on the I/O thread: it only sets the flag and hands the defaults on.
    client.CheckDependencies([&client, self,
                              initialized = isInitialized_](engine::DependencyStatus status) {
        // Offline the service still has the values cached from the last launch, and analytics
        // still has its local log: go on, the fetch fails and the cache applies.
        if (status != engine::DependencyStatus::Available)
            spdlog::error(
                "Could not resolve all remote configuration dependencies: {}; going on "
                "with the cached values",
                engine::ToString(status));
        initialized->store(true);
        client.SetDefaultsAsync(
            RemoteConfigDefaults::AsServiceDefaults(), [self](engine::RemoteTaskStatus registered) {
                if (RemoteConfigInit* init = self.Get())
                    init->OnDefaultsRegistered(registered ==
                                               engine::RemoteTaskStatus::RanToCompletion);
            });
    });
}

void RemoteConfigInit::OnDefaultsRegistered(bool completed) {
    GameState::remoteServiceReady = true;
    if (!completed) {
        spdlog::error("remote configuration defaults were not registered; no fetch this launch");
        return;
    }
    OnlineServices* services = OnlineServices::Find();
    if (!services)
        return;
    // Whatever the fetch's outcome, the getters fall back to cached or default values.
    services->remoteConfig().FetchAndActivateAsync(
        [](engine::RemoteTaskStatus, bool) { RemoteConfigApplier::Apply(); });
}

}  // namespace game
