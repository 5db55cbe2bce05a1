#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One way a sound group can sound: a clip from disk (decoded on first use) or a clip handed
// over at run time, such as the player's recorded voice.
struct SoundVariation {
    std::string name;
    std::filesystem::path path;       ///< empty for clips added at run time
    std::shared_ptr<AudioClip> clip;  ///< null until first played when it comes from disk
    float volume = 1.0f;              ///< [0..1]
    bool loop = false;
};

// A named set of variations that the game plays by name ("fx", "Enemy", "door"...), with the
// settings every play of the group shares.
struct SoundGroup {
    std::string name;
    std::vector<SoundVariation> variations;
    int voices = 4;             ///< most plays of this group sounding at once
    float volume = 1.0f;        ///< [0..1]
    float minDistance = 1.0f;   ///< full volume up to this distance [m]
    float maxDistance = 25.0f;  ///< no further fall-off beyond [m]

    SoundVariation* FindVariation(std::string_view variationName);
    const SoundVariation* FindVariation(std::string_view variationName) const;
};

}  // namespace engine
