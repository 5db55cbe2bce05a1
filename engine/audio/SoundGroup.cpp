/*
 * Finds a group's variation by exact name in a linear scan: the first match wins, and null means
 * there is none.
 */
#include "engine/audio/SoundGroup.h"

namespace engine {

SoundVariation* SoundGroup::FindVariation(std::string_view variationName) {
    for (auto& variation : variations) {
        if (variation.name == variationName)
            return &variation;
    }
    return nullptr;
}

const SoundVariation* SoundGroup::FindVariation(std::string_view variationName) const {
    return const_cast<SoundGroup*>(this)->FindVariation(variationName);
}

}  // namespace engine
