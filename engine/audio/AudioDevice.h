#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint32_t;  // 0 = no voice

// What a device needs to start one voice, plus the names a recording device keeps.
struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1.0f;  ///< already multiplied by every volume [0..1]
    float pitch = 1.0f;
    bool loop = false;
    bool spatial = false;       ///< false: 2-D, heard the same anywhere
    glm::vec3 position{0.0f};   ///< world position of a 3-D voice [m]
    float minDistance = 1.0f;   ///< [m]
    float maxDistance = 25.0f;  ///< [m]
    std::string group;
    std::string variation;
    std::string attachedObject;  ///< name of the object it plays at or follows, if any
    bool follows = false;
};

// The sound output. The audio manager decides what plays and how loud; a device only mixes.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string_view name() const = 0;
    virtual VoiceId Start(const VoiceStart& start) = 0;  // 0 when no voice could be had
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPosition(VoiceId voice, const glm::vec3& position) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetListener(const glm::vec3& position, const glm::vec3& forward,
                             const glm::vec3& up) = 0;
    // Told for the record: the manager ramps the gain down itself, then stops the voice.
    virtual void NoteFadeOut(VoiceId /*voice*/, float /*seconds*/) {}
    virtual void NoteMute(bool /*muted*/) {}
    // Once a frame, after the manager has pushed gains and positions.
    virtual void Update() {}
};

}  // namespace engine
