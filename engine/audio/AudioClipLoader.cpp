/*
 * Turns sound files into interleaved 16-bit samples. LoadFile reads the bytes under a size limit
 * and picks a decoder by extension; a failure comes back as a null clip with a message that starts
 * with the name given. The WAV decoder walks the chunks itself, while the Ogg decoder lets
 * vorbisfile read the same bytes through callbacks. Either decoder can be called on bytes
 * directly, but only LoadFile fills in the clip's name.
 */
#include "engine/audio/AudioClipLoader.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <vorbis/vorbisfile.h>

#include "engine/core/BoundedFile.h"

namespace engine {

namespace {

AudioClipLoadResult Fail(const std::string& name, const std::string& what) {
    return {nullptr, name + ": " + what};
}

// Builds a little-endian value from its highest byte down, whatever the host's byte order: the
// bytes 16, 1, 0, 0 give 272. The caller must have checked that four bytes remain.
std::uint32_t ReadU32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t ReadU16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

}  // namespace

AudioClipLoadResult AudioClipLoader::LoadFile(const std::filesystem::path& path) {
    // The longest sound (a music loop) is some megabytes; a far larger file is not read.
    constexpr std::size_t kMaxClipBytes = 64u << 20;  ///< [bytes]
    const BoundedFile::Read read = BoundedFile::ReadAll(path, kMaxClipBytes);
    if (!read.contents)
        return Fail(path.string(), read.error);
    const std::string& bytes = *read.contents;
    std::string extension = path.extension().string();
    // Lower-casing lets ".WAV" match too; the cast to unsigned char is needed because std::tolower
    // is undefined for negative values.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    AudioClipLoadResult result;
    if (extension == ".wav")
        result = DecodeWav(bytes, path.string());
    else if (extension == ".ogg")
        result = DecodeOgg(bytes, path.string());
    else
        return Fail(path.string(), "is neither .wav nor .ogg");
    if (result.clip)
        result.clip->name = path.stem().string();
    return result;
}

AudioClipLoadResult AudioClipLoader::DecodeWav(const std::string& bytes, const std::string& name) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return Fail(name, "not a RIFF/WAVE file");
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool haveFormat = false;
    // The first chunk follows the 12-byte header, whose own size field is not consulted.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Subtracting keeps the check from overflowing, as body + size might; the loop condition
        // ensures that body is not past the end.
        if (size > bytes.size() - body)
            return Fail(name, "chunk '" + id + "' runs past the end of the file");
        if (id == "fmt ") {
            // The reads below reach byte 15 of the chunk, so 16 is the least that holds them.
            if (size < 16)
                return Fail(name, "format chunk is too short");
            // Plain PCM, or the extensible header whose sub-format says PCM.
            const std::uint16_t tag = ReadU16(bytes, body);
            // The sub-format's leading two bytes sit at offset 24, hence the need for at least 26
            // bytes.
            const bool extensiblePcm =
                tag == 0xfffe && size >= 26 && ReadU16(bytes, body + 24) == 1;
            if (tag != 1 && !extensiblePcm)
                return Fail(name, "only PCM WAV is supported");
            channels = ReadU16(bytes, body + 2);
            sampleRate = static_cast<int>(ReadU32(bytes, body + 4));
            bitsPerSample = ReadU16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return Fail(name, "data chunk comes before the format chunk");
            if (channels < 1 || channels > 2 || sampleRate <= 0)
                return Fail(name, "unsupported channel count or sample rate");
            // Turns away a chunk too small for one sample, such as 1 byte at 16 bits; other sample
            // sizes get their own message further down.
            if ((bitsPerSample == 8 || bitsPerSample == 16) && size < bitsPerSample / 8u)
                return Fail(name, "the data chunk holds no samples");
            auto clip = std::make_shared<AudioClip>();
            clip->channels = channels;
            clip->sampleRate = sampleRate;
            if (bitsPerSample == 16) {
                // Halving drops an odd last byte: 5 bytes make 2 samples.
                clip->samples.resize(size / 2);
                std::memcpy(clip->samples.data(), bytes.data() + body, clip->samples.size() * 2);
            } else if (bitsPerSample == 8) {
                clip->samples.resize(size);
                for (std::uint32_t i = 0; i < size; ++i) {
                    const int unsignedSample = static_cast<unsigned char>(bytes[body + i]);
                    // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128
                    // becomes 0 and 255 becomes 32512.
                    clip->samples[i] = static_cast<std::int16_t>((unsignedSample - 128) * 256);
                }
            } else {
                return Fail(name, std::to_string(bitsPerSample) + "-bit samples are not supported");
            }
            return {clip, {}};
        }
        // A chunk of 5 bytes moves the cursor by 6; without the padding byte the next id would be
        // read one byte early.
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    return Fail(name, "no data chunk");
}

namespace {

// The stream as vorbisfile reads it: a cursor over the bytes in memory.
struct MemoryStream {
    // Not owned: the string must outlive the decoder that reads through it.
    const std::string* bytes;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    const std::size_t wanted = size * count;
    const std::size_t left = stream.bytes->size() - stream.at;
    // Near the end fewer bytes are handed over, and at the end none, which vorbisfile takes as the
    // end of the file.
    const std::size_t taken = wanted < left ? wanted : left;
    std::memcpy(into, stream.bytes->data() + stream.at, taken);
    stream.at += taken;
    return size == 0 ? 0 : taken / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(stream.bytes->size());
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream.at)
                                            : size;
    const ogg_int64_t target = base + offset;
    // A target equal to the size is allowed, because vorbisfile seeks to the end to find the
    // stream's length.
    if (target < 0 || target > size)
        return -1;
    stream.at = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->at);
}

}  // namespace

AudioClipLoadResult AudioClipLoader::DecodeOgg(const std::string& bytes, const std::string& name) {
    MemoryStream source{&bytes};
    OggVorbis_File file;
    // There is no close callback, since the bytes belong to the caller. Once the stream is open,
    // every way out must call ov_clear to free the decoder's state.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return Fail(name, "not a readable Ogg Vorbis stream");
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels <= 0 || info->channels > 8 || info->rate <= 0) {
        ov_clear(&file);
        return Fail(name, "not a readable Ogg Vorbis stream");
    }
    auto clip = std::make_shared<AudioClip>();
    clip->channels = info->channels;
    clip->sampleRate = static_cast<int>(info->rate);
    char block[16384];
    int section = 0;
    while (true) {
        // Asks for little-endian, two-byte, signed samples. The result counts bytes, so 4096 means
        // 2048 samples over all channels together.
        const long read = ov_read(&file, block, sizeof block, 0, 2, 1, &section);
        if (read == 0)
            break;
        if (read < 0) {  // a hole in the stream: what came before is kept only if it is whole
            ov_clear(&file);
            return Fail(name, "not a readable Ogg Vorbis stream");
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(block);
        clip->samples.insert(clip->samples.end(), samples, samples + read / 2);
    }
    ov_clear(&file);
    if (clip->samples.empty())
        return Fail(name, "not a readable Ogg Vorbis stream");
    return {clip, {}};
}

}  // namespace engine
