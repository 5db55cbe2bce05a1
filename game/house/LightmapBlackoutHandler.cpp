/*
 * Fills the two light sets once at start, then switches between them by id. Start sorts each list
 * of maps, copies it with its ambient colour into RenderSettings and leaves the lights on; On and
 * Off count on that having been done.
 */
#include "game/house/LightmapBlackoutHandler.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "game/house/AlphanumLightmapComparatorFast.h"

namespace game {
namespace {

std::vector<LightmapData> BuildSorted(const std::vector<LightmapTexture>& textures) {
    std::vector<LightmapData> data;
    data.reserve(textures.size());
    for (const LightmapTexture& texture : textures)
        data.push_back({texture.name, texture.texture});
    // The sorted position becomes the map's index in the light set, so a changed order would give
    // renderers the wrong maps. Names that compare equal keep their shipped order.
    std::stable_sort(data.begin(), data.end(), [](const LightmapData& a, const LightmapData& b) {
        return AlphanumLightmapComparatorFast::Compare(a.name, b.name) < 0;
    });
    return data;
}

void Prepare(engine::LightSetId id, const std::vector<LightmapData>& data,
             const glm::vec3& ambient) {
    engine::LightSet& set = engine::RenderSettings::lightSet(id);
    set.ambient = ambient;
    // Leftover entries would shift the index of each map added below.
    set.lightmaps.clear();
    for (const LightmapData& entry : data)
        set.lightmaps.push_back(entry.lightmapColor);
}

}  // namespace

void LightmapBlackoutHandler::Start() {
    lightmapsOnData = BuildSorted(LightmapsOn);
    lightmapsOffData = BuildSorted(LightmapsOff);
    Prepare(engine::LightSetId::On, lightmapsOnData, lightProbesOn);
    Prepare(engine::LightSetId::Off, lightmapsOffData, lightProbesOff);
    On();
}

void LightmapBlackoutHandler::On() {
    engine::RenderSettings::SetActiveLightSet(engine::LightSetId::On);
}

void LightmapBlackoutHandler::Off() {
    engine::RenderSettings::SetActiveLightSet(engine::LightSetId::Off);
}

}  // namespace game
