#pragma once

#include <string>
#include <vector>

#include "engine/audio/NullAudioDevice.h"

namespace testsupport {

// What the current runtime's audio manager played: headless, sound goes to the null device,
// which records every play, stop and fade.
class RecordedSounds {
public:
    static engine::NullAudioDevice& Device();

    // Plays of `group` (and `variation`, when given) since the record was last cleared.
    static std::vector<engine::AudioEvent> PlaysOf(const std::string& group,
                                                   const std::string& variation = {});
    static int Plays(const std::string& group, const std::string& variation = {});
};

}  // namespace testsupport
