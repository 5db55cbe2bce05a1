// Sound files come with content packs and recorded voices; both decoders see every input.
// The WAV reader is ours and instrumented, so its coverage is what the run reports. Ogg Vorbis
// is decoded by the system's libvorbisfile, which this build does not instrument: the run covers
// our side of it (the memory callbacks, the format and length limits, assembling the samples)
// and finds crashes inside the library, but its coverage figure says nothing of the library's
// own branches.
#include <cstdlib>

#include "engine/audio/AudioClipLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& result : {engine::AudioClipLoader::DecodeWav(bytes, "fuzz.wav"),
                               engine::AudioClipLoader::DecodeOgg(bytes, "fuzz.ogg")}) {
        if ((result.clip == nullptr) == result.error.empty())
            std::abort();
    }
    return 0;
}
