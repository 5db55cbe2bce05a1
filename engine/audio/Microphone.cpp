/*
 * Fills a mono clip with samples from the default OpenAL capture device or, failing that, with a
 * generated drone. Start hands out the clip while it is still recording, Update must then run
 * regularly to pull samples and notice the end, and End closes the device and drops this object's
 * share of the clip. The caller's shared pointer keeps the result alive.
 */
#include "engine/audio/Microphone.h"

#include <cmath>

#include <AL/al.h>
#include <AL/alc.h>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"

namespace engine {

Microphone::~Microphone() {
    End();
}

std::shared_ptr<AudioClip> Microphone::Start(float seconds, int sampleRate) {
    if (recording_ || seconds <= 0.0f || sampleRate <= 0)
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Microphone";
    clip->sampleRate = sampleRate;
    clip->channels = 1;
    // Half a second at 16000 Hz gives 8000 frames; the capture buffer is requested at the same
    // size, so it can hold the whole recording between updates.
    framesWanted_ = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    if (useCaptureDevice_) {
        capture_ = alcCaptureOpenDevice(nullptr, static_cast<ALCuint>(sampleRate), AL_FORMAT_MONO16,
                                        static_cast<ALCsizei>(framesWanted_));
        if (capture_) {
            alcCaptureStart(capture_);
        } else {
            static bool logged = false;
            if (!logged)
                spdlog::warn("audio: no microphone could be opened; recordings are generated");
            logged = true;
        }
    }
    if (!capture_) {
        clip->samples.resize(framesWanted_);
        FillWithMurmur(*clip);
        // The generated samples are all there at once, but the recording counts as running until
        // this time.
        endsAt_ = Time::unscaledTime() + seconds;
    }
    recording_ = clip;
    return clip;
}

void Microphone::Update() {
    if (!recording_)
        return;
    if (!capture_) {
        if (Time::unscaledTime() + 1e-9 >= endsAt_)
            End();
        return;
    }
    ALCint available = 0;
    alcGetIntegerv(capture_, ALC_CAPTURE_SAMPLES, 1, &available);
    const std::size_t have = recording_->samples.size();
    // With 8000 frames wanted, 7900 held and 512 waiting, only 100 are taken.
    const std::size_t take =
        std::min<std::size_t>(static_cast<std::size_t>(available), framesWanted_ - have);
    if (take > 0) {
        recording_->samples.resize(have + take);
        alcCaptureSamples(capture_, recording_->samples.data() + have, static_cast<ALCsizei>(take));
    }
    if (recording_->samples.size() >= framesWanted_)
        End();
}

void Microphone::End() {
    if (capture_) {
        alcCaptureStop(capture_);
        alcCaptureCloseDevice(capture_);
        capture_ = nullptr;
    }
    recording_.reset();
}

void Microphone::FillWithMurmur(AudioClip& clip) {
    // A low voice-like drone with a slow swell: recognisable, never loud.
    constexpr float kPi = 3.14159265f;
    const float rate = static_cast<float>(clip.sampleRate);
    std::uint32_t noise = 0x9e3779b9u;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        noise = noise * 1664525u + 1013904223u;
        const float hiss = (static_cast<float>(noise >> 9) / 8388608.0f - 0.5f) * 0.1f;
        const float pitch = 140.0f + 12.0f * std::sin(2.0f * kPi * 5.0f * t);
        const float swell = 0.5f - 0.5f * std::cos(2.0f * kPi * 0.5f * t);
        // The peak is (0.6 + 0.05) x 1 x 0.3 = 0.195 of full scale, about 6390, so the cast to 16
        // bits cannot overflow.
        const float value = (0.6f * std::sin(2.0f * kPi * pitch * t) + hiss) * swell * 0.3f;
        clip.samples[i] = static_cast<std::int16_t>(value * 32767.0f);
    }
}

}  // namespace engine
