#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/levels/LevelData.h"

namespace game {

// The kind and key/value settings an object was given in its level file, kept on the object so
// behaviour written later (or now) reads what the designer wrote.
class LevelObjectSettings : public engine::Component {
public:
    std::string kind;
    int floor = 0;  ///< the floor the file placed it on
    LevelSettings values;

    bool Has(const std::string& key) const { return values.contains(key); }
    std::string Get(const std::string& key, const std::string& fallback = {}) const;
    float GetFloat(const std::string& key, float fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
};

}  // namespace game
