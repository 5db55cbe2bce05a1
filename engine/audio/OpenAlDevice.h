#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

#include <AL/alc.h>

namespace engine {

// Real output through OpenAL Soft: one source per voice from a fixed pool, one buffer per clip.
// Our axes are left-handed (+Z forward); OpenAL's are right-handed, so z is mirrored.
class OpenAlDevice : public AudioDevice {
public:
    // Null when no output device opens (no sound card, no server).
    static std::unique_ptr<OpenAlDevice> Open();
    ~OpenAlDevice() override;

    std::string_view name() const override { return "openal"; }
    VoiceId Start(const VoiceStart& start) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPosition(VoiceId voice, const glm::vec3& position) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetListener(const glm::vec3& position, const glm::vec3& forward,
                     const glm::vec3& up) override;
    void Update() override;

    static constexpr int kMaxSources = 64;  ///< voices mixed at once

private:
    struct Source {
        unsigned int id = 0;
        VoiceId voice = 0;  // 0 = free
        std::shared_ptr<const AudioClip> clip;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned int id = 0;
    };

    OpenAlDevice(ALCdevice* device, ALCcontext* context);
    unsigned int BufferFor(const std::shared_ptr<const AudioClip>& clip);
    Source* SourceOf(VoiceId voice);
    const Source* SourceOf(VoiceId voice) const;

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<Source> sources_;
    std::map<const AudioClip*, Buffer> buffers_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
