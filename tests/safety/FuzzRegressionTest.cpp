// Inputs on which a fuzzer once found a fault, read by the game's own readers. Each file lives in
// tests/fuzz/regressions/<target>/ and is also a seed of that fuzzer.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClipLoader.h"
#include "engine/net/RemoteDocument.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelParser.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

const std::filesystem::path kRegressions = NOKTHAR_FUZZ_CORPUS_DIR "/../regressions";

std::string Read(const std::string& target, const std::string& file) {
    const auto path = kRegressions / target / file;
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    return storage_test::ReadFile(path);
}

// A legend symbol with a bad height or facing was reported, then drawn with the missing number
// read as if it were there. The fuzz run replays the file with checked optionals; here the
// symbol is drawn with its kind's own height and facing.
TEST(FuzzRegressionTest, LegendSymbolWithABadNumberIsReportedAndDrawnWithDefaults) {
    game::LevelErrors errors;
    const game::LevelData level = game::LevelParser::Parse(
        Read("level_file", "bad-number-in-legend.level"), "small.level", errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "small.level:9:9: bad number 'east' for facing");
    EXPECT_EQ(errors[1].ToString(), "small.level:9:21: bad number 'high' for h");
    const auto table = std::find_if(level.objects.begin(), level.objects.end(),
                                    [](const auto& object) { return object.kind == "Table"; });
    ASSERT_NE(table, level.objects.end());
    EXPECT_EQ(table->height, game::LevelKinds::Find("Table")->defaultHeight);
    EXPECT_EQ(table->facing, 0.0f);
}

TEST(FuzzRegressionTest, RemoteDocumentWithAnOverflowingNumberIsRefused) {
    std::string error;
    EXPECT_FALSE(
        engine::RemoteDocument::Parse(Read("remote_document", "number-overflow.json"), error));
    EXPECT_NE(error.find("number overflow parsing '55555555555555e5555'"), std::string::npos)
        << error;
}

// A damaged stream that the first decoder leaked on; the loader refuses it cleanly.
TEST(FuzzRegressionTest, DamagedVorbisStreamIsRefused) {
    const std::string bytes = Read("audio_clip", "vorbis-leak-in-library.ogg");
    const auto result = engine::AudioClipLoader::DecodeOgg(bytes, "voice.ogg");
    EXPECT_EQ(result.clip, nullptr);
    EXPECT_EQ(result.error, "voice.ogg: not a readable Ogg Vorbis stream");
}

// On this stream the first decoder freed a pointer the heap never gave out and crashed; the
// reference decoder refuses it.
TEST(FuzzRegressionTest, VorbisStreamThatFreedABadPointerIsRefused) {
    const std::string bytes = Read("audio_clip", "stb-vorbis-bad-free.ogg");
    const auto result = engine::AudioClipLoader::DecodeOgg(bytes, "voice.ogg");
    EXPECT_EQ(result.clip, nullptr);
    EXPECT_EQ(result.error, "voice.ogg: not a readable Ogg Vorbis stream");
}

// WAV files whose data chunk is too short for one sample once copied nothing into nothing.
TEST(FuzzRegressionTest, WavWithoutAWholeSampleIsRefused) {
    for (const char* file : {"wav-empty-data-chunk.wav", "wav-one-byte-data-chunk.wav"}) {
        const auto result = engine::AudioClipLoader::DecodeWav(Read("audio_clip", file), "hum.wav");
        EXPECT_EQ(result.clip, nullptr) << file;
        EXPECT_EQ(result.error, "hum.wav: the data chunk holds no samples") << file;
    }
}

}  // namespace
