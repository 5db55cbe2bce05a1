/*
 * Loads the settings from a data directory of the test's own and checks three situations: no file,
 * a valid file and a bad one. LoadWith writes the text and loads it back, so each case is one
 * call. In the bad cases the load still returns settings, with the fault logged and defaults in
 * place. The last test stands apart: it compares the shipped configuration document with the
 * defaults registered in code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/AtomicFile.h"
#include "engine/net/RemoteDocument.h"
#include "game/services/RemoteConfigDefaults.h"
#include "game/services/Settings.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::Settings;
using testsupport::LogCapture;

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() : dataDir(nokthar_test::FreshDataDirectory("settings")) {}
    Settings LoadWith(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before Load reads it. Opening it also empties the file, which lets one test write
        // several cases in turn.
        std::ofstream(dataDir / Settings::kFileName) << text;
        return Settings::Load(dataDir, NOKTHAR_CONTENT_DIR);
    }
    std::filesystem::path dataDir;
};

TEST_F(SettingsTest, WithoutAFileTheShippedDocumentsServeOffline) {
    Settings settings = Settings::Load(dataDir, NOKTHAR_CONTENT_DIR);
    const std::string config = std::string(NOKTHAR_CONTENT_DIR) + "/config/";
    EXPECT_EQ(settings.remoteConfigUrl, "file://" + config + "remote_config.json");
    EXPECT_EQ(settings.remoteSettingsUrl, "file://" + config + "remote_settings.json");
    EXPECT_EQ(settings.contentPacksUrl, "file://" + std::string(NOKTHAR_CONTENT_DIR) + "/packs");
    EXPECT_TRUE(settings.analyticsCollectorUrl.empty());
    // The URLs above are only text; this proves that the files they name exist in the content
    // directory.
    EXPECT_TRUE(std::filesystem::exists(config + "remote_config.json"));
    EXPECT_TRUE(std::filesystem::exists(config + "remote_settings.json"));
}

TEST_F(SettingsTest, AValidFileOverridesEachKey) {
    Settings settings = LoadWith(R"({
        "remoteConfigUrl": "https://config.example.test/nokthar.json",
        "remoteSettingsUrl": "",
        "contentPacksUrl": "https://packs.example.test/v1",
        "remoteConfigFetchTimeoutSeconds": 1.5,
        "analyticsCollectorUrl": "http://127.0.0.1:8080/collect",
        "analyticsBatchSize": 10,
        "analyticsUploadIntervalSeconds": 5
    })");
    EXPECT_EQ(settings.remoteConfigUrl, "https://config.example.test/nokthar.json");
    // An empty URL is taken as given and does not fall back to the default.
    EXPECT_EQ(settings.remoteSettingsUrl, "");
    EXPECT_EQ(settings.contentPacksUrl, "https://packs.example.test/v1");
    EXPECT_FLOAT_EQ(settings.remoteConfigFetchTimeoutSeconds, 1.5f);
    EXPECT_EQ(settings.analyticsCollectorUrl, "http://127.0.0.1:8080/collect");
    EXPECT_EQ(settings.analyticsBatchSize, 10u);
    EXPECT_FLOAT_EQ(settings.analyticsUploadIntervalSeconds, 5.0f);
}

TEST_F(SettingsTest, BadInputIsReportedWithTheFileAndTheKeyAndFallsBack) {
    const Settings defaults = Settings::Defaults(NOKTHAR_CONTENT_DIR);
    struct Case {
        const char* text;
        std::vector<std::string> logged;
    };
    // Each row has one fault: broken JSON, a wrong top-level type, a wrong value type, a scheme
    // the key does not take, a number out of range or an unknown key. The collector takes only
    // http and https, while the documents may also be local files.
    const Case cases[] = {
        {R"({"remoteConfigUrl": "https://x.test/c.json",)", {"settings.json", "parse error"}},
        {"[1, 2]", {"settings.json", "expected a JSON object"}},
        {R"({"remoteConfigUrl": 42})", {"\"remoteConfigUrl\" must be a URL string"}},
        {R"({"remoteConfigUrl": "ftp://x.test/c.json"})",
         {"\"remoteConfigUrl\" must start with file://, http:// or https://"}},
        {R"({"analyticsCollectorUrl": "file:///tmp/collect"})",
         {"\"analyticsCollectorUrl\" must start with http:// or https://"}},
        {R"({"contentPacksUrl": "ftp://x.test/packs"})",
         {"\"contentPacksUrl\" must start with file://, http:// or https://"}},
        {R"({"analyticsBatchSize": 0})", {"\"analyticsBatchSize\" must be a whole number"}},
        {R"({"remoteConfigFetchTimeoutSeconds": "soon"})",
         {"\"remoteConfigFetchTimeoutSeconds\" must be a number of seconds"}},
        {R"({"remoteConfigUlr": "https://x.test/c.json"})",
         {"unknown setting \"remoteConfigUlr\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        Settings settings = LoadWith(c.text);
        for (const auto& part : c.logged)
            EXPECT_TRUE(log.Contains(part)) << part;
        // Compared in every case, whichever key was at fault, because none of the rows carries a
        // value that may be used.
        EXPECT_EQ(settings.remoteConfigUrl, defaults.remoteConfigUrl);
        EXPECT_EQ(settings.analyticsCollectorUrl, defaults.analyticsCollectorUrl);
        EXPECT_EQ(settings.analyticsBatchSize, defaults.analyticsBatchSize);
        EXPECT_FLOAT_EQ(settings.remoteConfigFetchTimeoutSeconds,
                        defaults.remoteConfigFetchTimeoutSeconds);
    }
}

}  // namespace

namespace {

// The defaults exist twice, in code and in the shipped document, so a change to one must be made
// in the other.
TEST(ShippedRemoteDocumentsTest, OfflineDefaultsMatchTheRegisteredDefaults) {
    const std::filesystem::path config = std::filesystem::path(NOKTHAR_CONTENT_DIR) / "config";
    std::string error;
    auto remote = engine::RemoteDocument::Parse(
        engine::AtomicFile::Read(config / "remote_config.json").value_or(""), error);
    ASSERT_TRUE(remote) << error;
    for (const auto& [key, value] : game::RemoteConfigDefaults::defaults()) {
        SCOPED_TRACE(key);
        // Stops the test here, because at would throw on a missing key.
        ASSERT_TRUE(remote->count(key));
        EXPECT_EQ(remote->at(key), engine::ToText(value));
    }
    // Every registered key was found above, so equal sizes mean that the document has no further
    // ones.
    EXPECT_EQ(remote->size(), game::RemoteConfigDefaults::defaults().size());

    auto settings = engine::RemoteDocument::Parse(
        engine::AtomicFile::Read(config / "remote_settings.json").value_or(""), error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->at("FirstTimePlayingDifficulty"), "Normal");
}

}  // namespace
