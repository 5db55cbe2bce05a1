#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

#include <AL/alc.h>

namespace engine {

// Records a few seconds from the default capture device into a clip that fills as the
// recording runs. Headless, or when no capture device opens, it hands back a generated
// murmur of the asked length instead, so the recording flow can be played through anywhere.
class Microphone {
public:
    explicit Microphone(bool useCaptureDevice) : useCaptureDevice_(useCaptureDevice) {}
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone();

    // Null while a recording runs or for a length or rate that is not positive.
    std::shared_ptr<AudioClip> Start(float seconds, int sampleRate);
    bool IsRecording() const { return recording_ != nullptr; }
    void End();
    void Update();  // once a frame: pulls captured samples, ends a finished recording
    bool capturing() const { return capture_ != nullptr; }  ///< a real device is in use

private:
    static void FillWithMurmur(AudioClip& clip);

    bool useCaptureDevice_;
    ALCdevice* capture_ = nullptr;
    std::shared_ptr<AudioClip> recording_;
    std::size_t framesWanted_ = 0;
    double endsAt_ = 0.0;  ///< unscaled time the generated recording is over [s]
};

}  // namespace engine
