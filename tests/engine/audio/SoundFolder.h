/*
 * Builds a temporary folder of generated WAV files and settings for the audio tests. The folder is
 * created with the object and removed with everything in it on destruction, so whatever reads from
 * it must be done by then.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// A throw-away sounds folder of small tone clips, laid out as the game's content/sounds.
class SoundFolder {
public:
    SoundFolder() {
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for several folders within one process.
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("nokthar-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
    }
    ~SoundFolder() { std::filesystem::remove_all(root_); }

    const std::filesystem::path& path() const { return root_; }

    // A mono 16-bit tone of the given length [s].
    void AddClip(const std::string& group, const std::string& variation, float seconds,
                 int sampleRate = 8000) {
        std::filesystem::create_directories(root_ / group);
        const auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
        std::ofstream out(root_ / group / (variation + ".wav"), std::ios::binary);
        // Writes the bytes in the machine's own order, which is WAV's order on a little-endian
        // machine.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The size of all that follows this field: 36 header bytes plus 2 per frame. A 0.5 s clip
        // at 8000 Hz has 4000 frames, giving 8036.
        u32(36 + frames * 2);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(static_cast<std::uint32_t>(sampleRate));
        // Bytes per second: one channel of 2-byte samples.
        u32(static_cast<std::uint32_t>(sampleRate) * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(frames * 2);
        for (std::uint32_t i = 0; i < frames; ++i)
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(
                8000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / sampleRate))));
    }

    // Creates missing folders on the way, so a path such as door/slam.wav works without an earlier
    // clip in that group.
    void WriteFile(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};
