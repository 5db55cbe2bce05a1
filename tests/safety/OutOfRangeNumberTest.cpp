// A JSON number too large for a double ("1e400") is reported by the JSON library as out of range
// rather than as a syntax error. Every reader of outside JSON once let it escape as an exception
// and ended the game; the remote configuration fuzzer found it first.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputBindingsFile.h"
#include "engine/net/AnalyticsEventLog.h"
#include "engine/net/AnalyticsUploader.h"
#include "engine/net/HttpClient.h"
#include "engine/net/RemoteDocument.h"
#include "game/services/Settings.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::LogCapture;
using storage_test::TemporaryDirectory;

// The shortest input the fuzzer left, and the same fault in each place a number can stand.
const std::vector<std::string> kHugeNumbers = {
    R"({"DisplayEachRuns": 55555555555555e5555, "version": 0})",
    R"({"actions": [{"id": 1e400, "name": "Tap", "type": "button"}], "maps": []})",
    R"({"mouseAxisScale": -1e309})",
    R"([1e400])",
};

TEST(OutOfRangeNumberTest, RemoteDocumentIsRefusedWithTheReason) {
    for (const std::string& text : kHugeNumbers) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(engine::RemoteDocument::Parse(text, error));
        EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
    }
}

TEST(OutOfRangeNumberTest, BindingsFallBackToTheDefaults) {
    for (const std::string& text : kHugeNumbers) {
        SCOPED_TRACE(text);
        LogCapture log;
        const auto result = engine::InputBindingsFile::Parse(text, "bindings.json");
        EXPECT_TRUE(result.usedDefaults);
        EXPECT_EQ(result.bindings, engine::InputBindingsFile::Defaults());
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors[0].find("bindings.json: "), std::string::npos);
        EXPECT_NE(result.errors[0].find("number overflow"), std::string::npos) << result.errors[0];
    }
}

TEST(OutOfRangeNumberTest, SettingsFileGivesTheBuiltInSettings) {
    TemporaryDirectory data;
    const game::Settings defaults = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
    for (const std::string& text : kHugeNumbers) {
        SCOPED_TRACE(text);
        storage_test::WriteFile(data.path() / game::Settings::kFileName, text);
        LogCapture log;
        const game::Settings settings = game::Settings::Load(data.path(), NOKTHAR_CONTENT_DIR);
        EXPECT_EQ(settings.remoteConfigUrl, defaults.remoteConfigUrl);
        EXPECT_EQ(settings.remoteConfigFetchTimeoutSeconds,
                  defaults.remoteConfigFetchTimeoutSeconds);
        const auto errors = log.LinesAt("error");
        ASSERT_EQ(errors.size(), 1u) << log.Text();
        EXPECT_NE(errors[0].find("number overflow"), std::string::npos) << errors[0];
    }
}

TEST(OutOfRangeNumberTest, SoundGroupSettingsAreReportedAndTheGroupsKept) {
    TemporaryDirectory sounds;
    std::filesystem::create_directories(sounds.path() / "fx");
    storage_test::WriteFile(sounds.path() / "fx" / "step.ogg", "");
    for (const std::string& text : kHugeNumbers) {
        SCOPED_TRACE(text);
        storage_test::WriteFile(sounds.path() / "groups.json", text);
        engine::SoundLibrary library;
        const std::vector<std::string> problems = library.LoadDirectory(sounds.path());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("groups.json: not valid JSON"), std::string::npos)
            << problems[0];
        EXPECT_NE(library.Find("fx"), nullptr);
    }
}

// An edited event log in the data directory: the damaged line is skipped, the rest still goes.
TEST(OutOfRangeNumberTest, AnalyticsLineIsSkippedBeforeUpload) {
    TemporaryDirectory data;
    engine::Runtime runtime;
    {
        std::ofstream events(data.path() / "events.jsonl", std::ios::binary);
        events << R"({"id":"1","name":"level_start","params":{"time":1e400}})"
               << "\n"
               << R"({"id":"2","name":"level_end","params":{}})"
               << "\n";
    }
    LogCapture log;
    engine::AnalyticsEventLog eventLog(data.path() / "events.jsonl");
    engine::HttpClient http(runtime.mainThread());
    engine::AnalyticsUploadOptions options;
    options.collectorUrl = "http://127.0.0.1:9/collect";  // nothing listens: the post fails
    options.timeoutSeconds = 1.0f;
    engine::AnalyticsUploader uploader(eventLog, http, data.path() / "sent", "install", options);
    uploader.Update(0.0);
    EXPECT_NE(log.Text().find("damaged event line skipped"), std::string::npos) << log.Text();
    EXPECT_EQ(uploader.sentOffset(), 0u);
}

}  // namespace
