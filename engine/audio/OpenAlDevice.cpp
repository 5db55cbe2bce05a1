/*
 * Plays voices through a fixed pool of OpenAL sources created in the constructor. Start takes a
 * source whose voice is 0, attaches the clip's buffer and gives the source a fresh voice id, which
 * the other calls use to find it again. Stop and Update return sources to the pool. Buffers are
 * cached per clip and deleted once the clip has no owner left; a source holds its clip while it
 * plays, which keeps the buffer in use.
 */
#include "engine/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// OpenAL is right-handed, so z is flipped for positions and directions alike: (1, 2, 3) becomes
// (1, 2, -3).
glm::vec3 ToAl(const glm::vec3& v) {
    return {v.x, v.y, -v.z};
}

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Each failure undoes what was opened before it, so a null result leaves no device or context
    // behind.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    for (int i = 0; i < kMaxSources; ++i) {
        ALuint id = 0;
        alGenSources(1, &id);
        // The driver may offer fewer sources than kMaxSources; the pool then keeps those it got.
        if (alGetError() != AL_NO_ERROR)
            break;
        sources_.push_back({id, 0, nullptr});
    }
    spdlog::info("audio: OpenAL output on \"{}\" with {} voices",
                 alcGetString(device, ALC_DEVICE_SPECIFIER), sources_.size());
}

OpenAlDevice::~OpenAlDevice() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. The context has to stay current until both are gone, and the device closes last.
    for (auto& source : sources_) {
        alSourceStop(source.id);
        alDeleteSources(1, &source.id);
    }
    for (auto& [key, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

unsigned int OpenAlDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // The key is the clip's bare address, which a new clip can reuse after the old one is freed;
    // the expired weak pointer tells the two apart. A live clip is uploaded once, so later changes
    // to its samples are not heard.
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end() && !found->second.clip.expired())
        return found->second.id;
    if (found != buffers_.end()) {  // an old clip at a reused address
        alDeleteBuffers(1, &found->second.id);
        buffers_.erase(found);
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    const ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(id, format, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)),
                 clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        spdlog::warn("audio: clip \"{}\" could not be uploaded", clip->name);
        return 0;
    }
    buffers_[clip.get()] = {clip, id};
    return id;
}

VoiceId OpenAlDevice::Start(const VoiceStart& start) {
    if (!start.clip || start.clip->samples.empty())
        return 0;
    Source* free = nullptr;
    for (auto& source : sources_) {
        if (source.voice == 0) {
            free = &source;
            break;
        }
    }
    // With all sources busy the new sound is refused; no running voice is cut off to make room.
    if (!free)
        return 0;
    const ALuint buffer = BufferFor(start.clip);
    if (buffer == 0)
        return 0;
    const ALuint id = free->id;
    // Sources are reused, so both branches below set the relative flag, position and rolloff
    // again; otherwise the previous voice's values would carry over.
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(id, AL_GAIN, start.gain);
    alSourcef(id, AL_PITCH, start.pitch);
    alSourcei(id, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
    if (start.spatial) {
        const glm::vec3 position = ToAl(start.position);
        alSourcei(id, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(id, AL_POSITION, position.x, position.y, position.z);
        // With the clamped inverse model, a minDistance of 2 gives full gain up to 2 units and 2 /
        // (2 + (8 - 2)) = 0.25 at 8; beyond maxDistance it falls no further.
        alSourcef(id, AL_REFERENCE_DISTANCE, start.minDistance);
        alSourcef(id, AL_MAX_DISTANCE, start.maxDistance);
        alSourcef(id, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
    }
    alSourcePlay(id);
    // A new id for each play means an old id no longer matches once its source has been reused.
    free->voice = nextVoice_++;
    free->clip = start.clip;
    return free->voice;
}

OpenAlDevice::Source* OpenAlDevice::SourceOf(VoiceId voice) {
    // Zero marks a free source, so searching for it would return an idle one.
    if (voice == 0)
        return nullptr;
    for (auto& source : sources_) {
        if (source.voice == voice)
            return &source;
    }
    return nullptr;
}

const OpenAlDevice::Source* OpenAlDevice::SourceOf(VoiceId voice) const {
    return const_cast<OpenAlDevice*>(this)->SourceOf(voice);
}

void OpenAlDevice::SetGain(VoiceId voice, float gain) {
    if (Source* source = SourceOf(voice))
        alSourcef(source->id, AL_GAIN, gain);
}

void OpenAlDevice::SetPosition(VoiceId voice, const glm::vec3& position) {
    if (Source* source = SourceOf(voice)) {
        const glm::vec3 p = ToAl(position);
        alSource3f(source->id, AL_POSITION, p.x, p.y, p.z);
    }
}

void OpenAlDevice::Stop(VoiceId voice) {
    if (Source* source = SourceOf(voice)) {
        alSourceStop(source->id);
        // Detaching the buffer lets it be deleted later; OpenAL allows this only on a source that
        // is not playing, hence the stop first.
        alSourcei(source->id, AL_BUFFER, 0);
        source->voice = 0;
        source->clip.reset();
    }
}

bool OpenAlDevice::IsPlaying(VoiceId voice) const {
    const Source* source = SourceOf(voice);
    if (!source)
        return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source->id, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_INITIAL;
}

void OpenAlDevice::SetListener(const glm::vec3& position, const glm::vec3& forward,
                               const glm::vec3& up) {
    const glm::vec3 p = ToAl(position);
    const glm::vec3 f = ToAl(forward);
    const glm::vec3 u = ToAl(up);
    const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlDevice::Update() {
    // Sources are released before the buffer sweep: if one held the last reference to a clip, that
    // clip expires here and its detached buffer can be deleted in the same call.
    for (auto& source : sources_) {
        if (source.voice != 0 && !IsPlaying(source.voice)) {
            alSourcei(source.id, AL_BUFFER, 0);
            source.voice = 0;
            source.clip.reset();
        }
    }
    // Buffers of clips nobody holds any more (a deleted recording) are released.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
