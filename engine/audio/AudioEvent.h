#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioDevice.h"

namespace engine {

enum class AudioEventKind { Play, Stop, FadeOut, Mute, Unmute };

// One line of the null device's record: what sounded (or stopped) where and when.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    VoiceId voice = 0;
    std::string group;
    std::string variation;
    bool spatial = false;
    glm::vec3 position{0.0f};    ///< where a 3-D voice started [m]
    std::string attachedObject;  ///< the object played at or followed
    bool follows = false;
    float volume = 0.0f;        ///< gain when it started; fade length for FadeOut [s]
    double time = 0.0;          ///< game time [s]
    double unscaledTime = 0.0;  ///< [s]
    std::uint64_t frame = 0;
};

}  // namespace engine
