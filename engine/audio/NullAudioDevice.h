#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEvent.h"

namespace engine {

// The device of headless runs and of machines without a sound card: mixes nothing, keeps a
// record of the latest plays, stops and fades, and ends voices when their clip would have ended,
// so that voice counts behave as they would with real output. The record is bounded: a headless
// run of hundreds of rounds keeps only its most recent events, not every one since launch.
class NullAudioDevice : public AudioDevice {
public:
    // Past this the oldest half of the record is dropped; a test scene plays far fewer.
    static constexpr std::size_t kMaxRecordedEvents = 1024;  ///< [events]

    struct VoiceState {
        VoiceStart start;
        float gain = 0.0f;
        glm::vec3 position{0.0f};
        double startedAt = 0.0;  ///< unscaled time [s]
        bool stopped = false;
    };

    std::string_view name() const override { return "null"; }
    VoiceId Start(const VoiceStart& start) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPosition(VoiceId voice, const glm::vec3& position) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetListener(const glm::vec3& position, const glm::vec3& forward,
                     const glm::vec3& up) override;
    void NoteFadeOut(VoiceId voice, float seconds) override;
    void NoteMute(bool muted) override;
    void Update() override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    const VoiceState* Voice(VoiceId voice) const;
    glm::vec3 listenerPosition() const { return listenerPosition_; }

private:
    AudioEvent EventFor(AudioEventKind kind, VoiceId voice) const;
    void Record(AudioEvent event);

    std::map<VoiceId, VoiceState> voices_;
    std::vector<AudioEvent> events_;
    VoiceId nextVoice_ = 1;
    glm::vec3 listenerPosition_{0.0f};
};

}  // namespace engine
