/*
 * Tests how a folder of sound files becomes groups, variations and decoded clips, and how problems
 * are told. Loading a directory returns a list of problems and keeps what is usable, while the
 * decoders return a null clip with an error text. Each test builds its own temporary folder or
 * feeds bytes straight to a decoder, so no game content is needed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoundFolder.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/SoundLibrary.h"

using engine::AudioClipLoader;
using engine::SoundLibrary;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SoundLibrary, GroupsAreFoldersAndVariationsAreFilesWithSettingsFromGroupsJson) {
    SoundFolder folder;
    folder.AddClip("fx", "paper", 0.2f);
    folder.AddClip("fx", "totem_loop", 0.5f);
    folder.AddClip("door", "creak", 0.3f);
    folder.WriteFile("groups.json",
                     R"({ "fx": { "voices": 8, "loop": ["totem_loop"], "volume": 0.5 } })");

    SoundLibrary library;
    EXPECT_TRUE(library.LoadDirectory(folder.path()).empty());
    // The names come out sorted: fx was written first, yet door leads.
    EXPECT_THAT(library.GroupNames(), ElementsAre("door", "fx"));
    const auto* fx = library.Find("fx");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->voices, 8);
    EXPECT_FLOAT_EQ(fx->volume, 0.5f);
    EXPECT_TRUE(fx->FindVariation("totem_loop")->loop);
    EXPECT_FALSE(fx->FindVariation("paper")->loop);
    EXPECT_EQ(library.Find("door")->voices, 4);  // the default

    auto clip = library.ClipOf(*library.Find("door")->FindVariation("creak"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, 8000);
    // 0.3 s at 8000 Hz is 2400 frames, and 2400 / 8000 gives the length back.
    EXPECT_NEAR(clip->lengthSeconds(), 0.3f, 1e-3f);
}

// Each case spoils groups.json in one way and must yield exactly one problem. A bad setting must
// not cost the group its clips.
TEST(SoundLibrary, BadSettingsAreReportedWithFileAndLine) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {"{\n \"fx\": {\n \"voices\": 3,\n }\n}", "groups.json:4: not valid JSON"},
        {R"({ "fx": { "voice": 3 } })", "unknown or invalid setting \"voice\""},
        {R"({ "fx": { "voices": 0 } })", "unknown or invalid setting \"voices\""},
        {R"({ "fx": { "loop": ["nothing"] } })", "loop names no variation \"nothing\""},
        {R"({ "fx": { "minDistance": 5, "maxDistance": 2 } })", "maxDistance is below"},
        {R"([1, 2])", "expected an object"},
    };
    for (const auto& c : cases) {
        SoundFolder folder;
        folder.AddClip("fx", "paper", 0.1f);
        folder.WriteFile("groups.json", c.json);
        SoundLibrary library;
        const auto problems = library.LoadDirectory(folder.path());
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_THAT(problems[0], HasSubstr(c.expected)) << c.json;
        EXPECT_NE(library.Find("fx"), nullptr) << "the clips stay usable";
    }
}

// Feeds the decoders byte strings that each break one rule, and expects no clip and an error that
// starts with the name passed in.
TEST(AudioClipLoader, RefusesDamagedFilesWithAReason) {
    struct Case {
        std::string bytes;
        const char* expected;
    };
    // The explicit lengths here and below matter: built from a plain literal, a string would end
    // at its first zero byte.
    std::string header = std::string("RIFF") + std::string(4, '\0') + "WAVE";
    std::string format24 = std::string("fmt ") + std::string("\x10\0\0\0", 4) +
                           std::string("\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x18\0", 16);
    // Each case gets past the checks that the ones before it fail: first the file signature, then
    // the chunk's length, the order of chunks and the sample format. The last has a well-formed
    // chunk but none with sound data.
    const Case cases[] = {
        {"not a sound", "not a RIFF/WAVE file"},
        {header + "data" + std::string("\x10\0\0\0", 4), "runs past the end"},
        {header + "data" + std::string(4, '\0'), "data chunk comes before the format chunk"},
        {header + format24 + "data" + std::string(4, '\0'), "24-bit samples are not supported"},
        {header + "LIST" + std::string(4, '\0'), "no data chunk"},
    };
    for (const auto& c : cases) {
        auto result = AudioClipLoader::DecodeWav(c.bytes, "broken.wav");
        EXPECT_EQ(result.clip, nullptr);
        EXPECT_THAT(result.error, HasSubstr("broken.wav: ")) << c.expected;
        EXPECT_THAT(result.error, HasSubstr(c.expected));
    }
    EXPECT_THAT(AudioClipLoader::DecodeOgg("OggS garbage", "bad.ogg").error,
                HasSubstr("bad.ogg: not a readable Ogg Vorbis stream"));
    // The reason after the colon is the system's own text for a missing file.
    EXPECT_THAT(AudioClipLoader::LoadFile("/nonexistent/x.ogg").error,
                HasSubstr("cannot open the file: No such file or directory"));
}

// A level decodes its sounds while it loads; a play afterwards finds its clip ready.
TEST(SoundLibrary, DecodeAllReadiesEveryVariationAndNamesTheFilesThatFail) {
    SoundFolder folder;
    folder.AddClip("fx", "paper", 0.2f);
    folder.AddClip("door", "creak", 0.3f);
    folder.WriteFile("door/slam.wav", "not a sound");
    SoundLibrary library;
    // The broken file raises no decoding error that this test looks at here; it is DecodeAll that
    // must name it.
    library.LoadDirectory(folder.path());

    const std::vector<std::string> problems = library.DecodeAll();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], HasSubstr("slam.wav: not a RIFF/WAVE file"));
    EXPECT_NE(library.Find("fx")->FindVariation("paper")->clip, nullptr);
    EXPECT_NE(library.Find("door")->FindVariation("creak")->clip, nullptr);
    // The failed file stays listed as a variation, just without a clip, so looking it up gives an
    // entry rather than null.
    EXPECT_EQ(library.Find("door")->FindVariation("slam")->clip, nullptr);
    // Comparing addresses shows that ClipOf hands back the same object; a second decoding would
    // give equal samples at another address.
    const auto* decoded = library.Find("door")->FindVariation("creak")->clip.get();
    EXPECT_EQ(library.ClipOf(*library.Find("door")->FindVariation("creak")).get(), decoded)
        << "a play takes the decoded clip";
}
