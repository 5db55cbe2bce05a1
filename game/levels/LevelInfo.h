#pragma once

#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace game {

// What the rest of a level scene asks about the level as a whole: its name, the heights that
// split its floors and its plan scale. It sits on the level's root object, named "Level".
class LevelInfo : public engine::Component {
public:
    std::string levelName;
    std::string file;
    float floor1 = 0.0f;    ///< below this height is floor 0 [m]
    float floor2 = 0.0f;    ///< below this height is floor 1, above it floor 2 [m]
    float cellSize = 1.0f;  ///< edge of one plan cell [m]
    int floorCount = 0;
    std::map<std::string, std::string> settings;  ///< the level-wide `setting key=value` lines

    int FloorOf(float y) const { return y < floor1 ? 0 : (y < floor2 ? 1 : 2); }
    // A level-wide number (the level check has seen it is one); `fallback` when not given.
    float GetFloat(const std::string& key, float fallback) const {
        const auto found = settings.find(key);
        return found == settings.end() ? fallback : std::strtof(found->second.c_str(), nullptr);
    }
};

}  // namespace game
