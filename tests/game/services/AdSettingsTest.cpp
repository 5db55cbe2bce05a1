/*
 * Writes small settings files into a fresh data directory, loads them and checks how the "ads"
 * object is read. The first document holds good values, which have to arrive in the loaded
 * settings. The documents in the table each hold one bad entry, which has to be reported in the
 * log and leave the built-in value in force. All loads share one directory and one file name, so
 * they run strictly one after the other.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/services/Settings.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::Settings;

class AdSettingsTest : public ::testing::Test {
protected:
    // The unnamed stream is destroyed at the end of its statement, so the text is on disk before
    // Load reads it. Opening it truncates the file, so nothing of the previous case's text
    // remains.
    Settings LoadWith(const std::string& text) {
        std::ofstream(dataDir / Settings::kFileName) << text;
        return Settings::Load(dataDir, NOKTHAR_CONTENT_DIR);
    }
    std::filesystem::path dataDir = nokthar_test::FreshDataDirectory("adsettings");
};

TEST_F(AdSettingsTest, TheAdsObjectTunesTheProviderAndAWrongValueKeepsItsBuiltInOne) {
    const Settings tuned = LoadWith(R"({"ads": {"provider": "http",
        "privacyRegulationApplies": false, "mediationAppKey": "0a1b2c3d",
        "local": {"fillRate": 0.25, "failureRate": 1, "rewardedSeconds": 3,
                  "placementCaps": {"revive": 2}},
        "http": {"decisionUrl": "https://ads.test/decide", "impressionUrl": "https://ads.test/i"}}})");
    EXPECT_EQ(tuned.ads.provider, "http");
    EXPECT_FALSE(tuned.ads.privacyRegulationApplies);
    EXPECT_EQ(tuned.ads.mediationAppKey, "0a1b2c3d");
    EXPECT_FLOAT_EQ(tuned.ads.local.fillRate, 0.25f);
    EXPECT_FLOAT_EQ(tuned.ads.local.failureRate, 1.0f);
    EXPECT_FLOAT_EQ(tuned.ads.local.rewardedSeconds, 3.0f);
    EXPECT_EQ(tuned.ads.local.placementCaps.at("revive"), 2);
    EXPECT_EQ(tuned.ads.http.decisionUrl, "https://ads.test/decide");

    // The expected fallback values come from default-constructed settings instead of literals, so
    // changing a default does not break the table.
    const game::AdSettings builtIn;
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"ads": {"local": {"fillRate": 1.5}}})", "\"fillRate\" must be a number from 0 to 1"},
        {R"({"ads": {"local": {"rewardedSeconds": -15}}})", "\"rewardedSeconds\" must be a number"},
        {R"({"ads": {"provider": "elsewhere"}})", "\"provider\" is not one of the known values"},
        {R"({"ads": {"provider": "http"}})", "needs ads.http.decisionUrl; using the local ads"},
        {R"({"ads": {"http": {"decisionUrl": "file:///etc/passwd"}}})",
         "\"decisionUrl\" must start with http:// or https://"},
        {R"({"ads": {"mediationAppKey": "NOT-HEX!"}})", "8 lower-case hexadecimal digits"},
        {R"({"ads": {"local": {"placementCaps": {"revive": -1}}}})", "\"revive\" must be a whole"},
        {R"({"ads": {"local": {"fillrate": 0}}})", "unknown setting \"fillrate\""},
        {R"({"ads": 7})", "\"ads\" must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, made before the load, so that the messages of this load
        // fall within its lifetime.
        testsupport::LogCapture log;
        const Settings settings = LoadWith(c.text);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        // This holds for every row: "elsewhere" is refused, and "http" without a decision URL
        // falls back to the local ads.
        EXPECT_EQ(settings.ads.provider, "local");
        EXPECT_FLOAT_EQ(settings.ads.local.fillRate, builtIn.local.fillRate);
        EXPECT_FLOAT_EQ(settings.ads.local.rewardedSeconds, builtIn.local.rewardedSeconds);
        EXPECT_TRUE(settings.ads.local.placementCaps.empty());
        EXPECT_TRUE(settings.ads.http.decisionUrl.empty());
        EXPECT_EQ(settings.ads.mediationAppKey, builtIn.mediationAppKey);
    }
}

}  // namespace
