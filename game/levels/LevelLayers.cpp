/*
 * Registers the level's layer names with the engine on first need and resolves names to indices.
 */
#include "game/levels/LevelLayers.h"

#include "engine/physics/Layers.h"

namespace game {

void LevelLayers::Register() {
    for (std::string_view name : kNames) {
        if (engine::Layers::NameToLayer(name) < 0)
            engine::Layers::Register(name);
    }
}

int LevelLayers::Index(std::string_view name) {
    int layer = engine::Layers::NameToLayer(name);
    if (layer < 0) {
        Register();
        layer = engine::Layers::NameToLayer(name);
    }
    // Still negative for a name outside kNames that nobody else registered.
    return layer;
}

}  // namespace game
