#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioClipLoadResult {
    std::shared_ptr<AudioClip> clip;  ///< null on failure
    std::string error;                ///< file and what is wrong, when clip is null
};

// Reads a clip from a .wav (PCM 8/16-bit) or .ogg (Vorbis) file.
class AudioClipLoader {
public:
    static AudioClipLoadResult LoadFile(const std::filesystem::path& path);
    static AudioClipLoadResult DecodeWav(const std::string& bytes, const std::string& name);
    static AudioClipLoadResult DecodeOgg(const std::string& bytes, const std::string& name);
};

}  // namespace engine
