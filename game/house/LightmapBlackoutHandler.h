#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture2D.h"
#include "game/house/BlackoutHandler.h"

namespace game {

// A baked light map as the level ships it: the name orders it among its set.
struct LightmapTexture {
    std::string name;
    std::shared_ptr<engine::Texture2D> texture;
};

// One entry of a prepared light set: the colour light map a renderer's lightmapIndex picks.
struct LightmapData {
    std::string name;
    std::shared_ptr<engine::Texture2D> lightmapColor;
};

// Swaps the level's baked lighting between the lit set and the blackout set: both are prepared
// at start, in natural order of the maps' names, so a switch costs one assignment.
class LightmapBlackoutHandler : public BlackoutHandler {
public:
    std::vector<LightmapTexture> LightmapsOn;
    std::vector<LightmapTexture> LightmapsOff;
    glm::vec3 lightProbesOn{0.2f};    ///< light reaching every surface when lit [linear RGB]
    glm::vec3 lightProbesOff{0.03f};  ///< the same in a blackout [linear RGB]

    std::vector<LightmapData> lightmapsOnData;   ///< built at start, sorted
    std::vector<LightmapData> lightmapsOffData;  ///< built at start, sorted

    void On() override;
    void Off() override;

protected:
    void Start() override;
};

}  // namespace game
