/*
 * The default goes through the same 1-or-0 encoding, so one comparison with 1 decodes either
 * result.
 */
#include "game/core/PlayerPrefz.h"

#include "engine/storage/Preferences.h"

namespace game {

bool PlayerPrefz::GetBool(std::string_view key, bool defaultValue) {
    return engine::Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefz::SetBool(std::string_view key, bool value) {
    engine::Preferences::SetInt(key, value ? 1 : 0);
}

}  // namespace game
