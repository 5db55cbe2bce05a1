/*
 * Plays a generated tone through the real OpenAL device and reads the mixed result back as a sound
 * file. The configuration and environment must be in place before the device opens, and the device
 * must be closed before the file is read.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "SoundFolder.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/OpenAlDevice.h"

// Real mixing through OpenAL Soft's wave writer: what the device plays ends up in a file.
TEST(OpenAlDevice, MixesAVoiceIntoRealOutput) {
    SoundFolder folder;
    const auto output = folder.path() / "mixed.wav";
    // 16-bit output is asked for so that the clip loader can decode the result.
    folder.WriteFile("alsoft.conf",
                     "[general]\ndrivers=wave\nsample-type=int16\nchannels=stereo\n[wave]\nfile=" +
                         output.string() + "\n");
    ::setenv("ALSOFT_CONF", (folder.path() / "alsoft.conf").c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
    folder.AddClip("fx", "tone", 0.3f, 22050);
    auto tone = engine::AudioClipLoader::LoadFile(folder.path() / "fx" / "tone.wav").clip;
    ASSERT_NE(tone, nullptr);
    {
        // The device lives in this inner scope: closing it at the end lets the wave writer finish
        // the file that is decoded below.
        auto device = engine::OpenAlDevice::Open();
        if (!device)
            GTEST_SKIP() << "OpenAL Soft's wave back end is not available";
        engine::VoiceStart start;
        start.clip = tone;
        start.gain = 1.0f;
        const engine::VoiceId voice = device->Start(start);
        ASSERT_NE(voice, 0u);
        EXPECT_TRUE(device->IsPlaying(voice));
        // The wave writer mixes at the pace of a sound card; wait for the clip to be through.
        for (int i = 0; i < 50 && device->IsPlaying(voice); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The loop above waits at most 50 * 20 ms = 1 s, over three times the 0.3 s clip.
        EXPECT_FALSE(device->IsPlaying(voice));
    }
    ::unsetenv("ALSOFT_CONF");
    ::unsetenv("ALSOFT_DRIVERS");
    auto mixed = engine::AudioClipLoader::LoadFile(output);
    ASSERT_NE(mixed.clip, nullptr) << mixed.error;
    int loudest = 0;
    for (auto sample : mixed.clip->samples)
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    // The tone peaks at 8000, so this leaves ample room for loss in mixing while still telling
    // sound from silence.
    EXPECT_GT(loudest, 1000) << "the tone was heard";
}
