#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved 16-bit samples. Clips are shared (std::shared_ptr) between the
// sound groups that hold them and the voices playing them.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;  ///< [Hz]
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< interleaved frames

    std::size_t frameCount() const { return channels > 0 ? samples.size() / channels : 0; }
    float lengthSeconds() const {
        return sampleRate > 0 ? static_cast<float>(frameCount()) / sampleRate : 0.0f;
    }  ///< [s]
};

}  // namespace engine
