#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/net/RemoteSettings.h"

namespace game {

// Holds what the engine's remote settings said about a first-time player, for the whole run.
// A second provider removes its own object.
class RemoteSettingsProvider : public engine::Component {
public:
    static constexpr const char* kFirstTimePlayingDifficultyKey = "FirstTimePlayingDifficulty";

    static RemoteSettingsProvider* Instance() { return instance_; }
    bool SettingsAvailable() const { return settingsAvailable; }
    const std::string& FirstTimePlayingDifficulty() const { return firstTimePlayingDifficulty; }

    bool settingsAvailable = false;
    std::string firstTimePlayingDifficulty = "Normal";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCompleted(const engine::RemoteSettingsUpdate& update);

    int subscription_ = 0;
    static inline RemoteSettingsProvider* instance_ = nullptr;
};

}  // namespace game
