/*
 * Reads an object's stored settings: text straight from the map, numbers and flags through
 * LevelObject's own getters, so both types give the same answers.
 */
#include "game/levels/LevelObjectSettings.h"

namespace game {

namespace {

// Copies the whole settings map for a single lookup, so callers that need a value often should
// keep it.
LevelObject AsObject(const LevelSettings& values) {
    LevelObject object;
    object.settings = values;
    return object;
}

}  // namespace

std::string LevelObjectSettings::Get(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

float LevelObjectSettings::GetFloat(const std::string& key, float fallback) const {
    return AsObject(values).GetFloat(key, fallback);
}

int LevelObjectSettings::GetInt(const std::string& key, int fallback) const {
    return AsObject(values).GetInt(key, fallback);
}

bool LevelObjectSettings::GetBool(const std::string& key, bool fallback) const {
    return AsObject(values).GetBool(key, fallback);
}

}  // namespace game
