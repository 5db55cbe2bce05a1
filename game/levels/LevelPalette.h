#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace game {

// The shared materials of one level build, by the colour names that kinds and the building use
// ("wood", "wall", "sack"...). Each level tints its walls and floors its own way.
class LevelPalette {
public:
    explicit LevelPalette(const std::string& levelName);

    // An unknown name gives a loud magenta, so a typo shows in the level.
    std::shared_ptr<engine::Material> Get(const std::string& name);
    // Whether `name` is a colour of the palette (the catalogue check refuses any other).
    static bool Knows(const std::string& name);

private:
    std::string levelName_;
    std::map<std::string, std::shared_ptr<engine::Material>> materials_;
};

}  // namespace game
