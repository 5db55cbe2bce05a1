#include "game/core/GameState.h"

#include "engine/storage/Preferences.h"

namespace game {

// Booleans live in preferences as 1 or 0; only 1 counts as on.
bool GameState::GetDynamicJoystickEnabled() {
    if (!dynamicJoystickEnabled)
        dynamicJoystickEnabled = engine::Preferences::GetInt(kDynamicJoystickKey, 0) == 1;
    return *dynamicJoystickEnabled;
}

void GameState::SetDynamicJoystickEnabled(bool enabled) {
    engine::Preferences::SetInt(kDynamicJoystickKey, enabled ? 1 : 0);
    dynamicJoystickEnabled = enabled;
}

}  // namespace game
