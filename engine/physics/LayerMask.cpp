/*
 * Turns layer names into bits by looking each one up in the Layers table, so names must be
 * registered before a mask is built.
 */
#include "engine/physics/LayerMask.h"

#include <spdlog/spdlog.h>

#include "engine/physics/Layers.h"

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            spdlog::warn("layer mask: no physics layer is named \"{}\"", name);
            continue;
        }
        // "Default" and "Water" give 1 | 16 = 17.
        mask = mask | FromLayer(layer);
    }
    return mask;
}

}  // namespace engine
