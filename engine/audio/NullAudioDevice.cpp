/*
 * Simulates playback by bookkeeping alone: Start stores a voice with its start time, and IsPlaying
 * compares the unscaled clock with the clip's length to decide whether it would still sound.
 * Starts, stops, fades and mutes are also written to an event list through EventFor and Record.
 * Update removes ended voices from the map, while the events, being copies, outlive them.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/core/Time.h"

namespace engine {

// Reads the voice's current gain and position, not those it started with. For an id that is not in
// the map, only the kind, id and times are filled in.
AudioEvent NullAudioDevice::EventFor(AudioEventKind kind, VoiceId voice) const {
    AudioEvent event;
    event.kind = kind;
    event.voice = voice;
    event.time = Time::time();
    event.unscaledTime = Time::unscaledTime();
    event.frame = Time::frameCount();
    if (auto found = voices_.find(voice); found != voices_.end()) {
        const VoiceStart& start = found->second.start;
        event.group = start.group;
        event.variation = start.variation;
        event.spatial = start.spatial;
        event.position = found->second.position;
        event.attachedObject = start.attachedObject;
        event.follows = start.follows;
        event.volume = found->second.gain;
    }
    return event;
}

void NullAudioDevice::Record(AudioEvent event) {
    // At 1024 events the oldest 512 go in one move, so the cost of shifting the vector is paid
    // rarely, not on each new event.
    if (events_.size() >= kMaxRecordedEvents)
        events_.erase(events_.begin(), events_.begin() + kMaxRecordedEvents / 2);
    events_.push_back(std::move(event));
}

VoiceId NullAudioDevice::Start(const VoiceStart& start) {
    const VoiceId voice = nextVoice_++;
    VoiceState state;
    state.start = start;
    state.gain = start.gain;
    state.position = start.position;
    state.startedAt = Time::unscaledTime();
    // Must come before Record, because EventFor looks the voice up in the map.
    voices_.emplace(voice, std::move(state));
    Record(EventFor(AudioEventKind::Play, voice));
    return voice;
}

void NullAudioDevice::SetGain(VoiceId voice, float gain) {
    if (auto found = voices_.find(voice); found != voices_.end())
        found->second.gain = gain;
}

void NullAudioDevice::SetPosition(VoiceId voice, const glm::vec3& position) {
    if (auto found = voices_.find(voice); found != voices_.end())
        found->second.position = position;
}

void NullAudioDevice::Stop(VoiceId voice) {
    auto found = voices_.find(voice);
    // A second Stop records nothing; the entry itself stays until the next Update.
    if (found == voices_.end() || found->second.stopped)
        return;
    Record(EventFor(AudioEventKind::Stop, voice));
    found->second.stopped = true;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    auto found = voices_.find(voice);
    if (found == voices_.end() || found->second.stopped)
        return false;
    const VoiceState& state = found->second;
    if (state.start.loop || !state.start.clip)
        return state.start.loop;
    // A 3 s clip at pitch 1.5 lasts 2 s; the floor of 0.01 prevents a division by zero.
    const double length = state.start.clip->lengthSeconds() / std::max(0.01f, state.start.pitch);
    return Time::unscaledTime() < state.startedAt + length;
}

void NullAudioDevice::SetListener(const glm::vec3& position, const glm::vec3& /*forward*/,
                                  const glm::vec3& /*up*/) {
    listenerPosition_ = position;
}

void NullAudioDevice::NoteFadeOut(VoiceId voice, float seconds) {
    AudioEvent event = EventFor(AudioEventKind::FadeOut, voice);
    // For a fade event the volume field carries the fade length in seconds, replacing the gain.
    event.volume = seconds;
    Record(std::move(event));
}

void NullAudioDevice::NoteMute(bool muted) {
    // Ids start at 1, so voice 0 matches no entry and the event describes no particular sound.
    Record(EventFor(muted ? AudioEventKind::Mute : AudioEventKind::Unmute, 0));
}

void NullAudioDevice::Update() {
    // Finished voices are forgotten; their record stays.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!IsPlaying(it->first))
            it = voices_.erase(it);
        else
            ++it;
    }
}

// The pointer stays valid until Update erases the voice, so it should not be kept across frames.
const NullAudioDevice::VoiceState* NullAudioDevice::Voice(VoiceId voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace engine
