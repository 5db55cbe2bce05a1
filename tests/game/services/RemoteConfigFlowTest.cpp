/*
 * Boots a two-scene game against a loopback configuration server and checks what the remote values
 * do to GameState. Launch builds a runtime whose Init scene fetches the configuration while a
 * second component waits for it or for the timeout; reaching Menu means that this wait is over.
 * BootWith also sets the served document and steps until the values are applied. The data
 * directory outlives each launch within a test, so a second launch can find what the first one
 * cached. GameState is static and has to be reset between launches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/services/CustomEvents.h"
#include "game/services/RemoteConfigInit.h"
#include "game/services/WaitForRemoteConfigOrTimeout.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/AnalyticsRecord.h"
#include "tests/support/LogCapture.h"

namespace {

using game::GameState;
using game::RemoteConfigInit;
using nlohmann::json;
using nokthar_test::LoopbackServer;
using nokthar_test::StepUntil;
using testsupport::AnalyticsRecord;
using testsupport::LogCapture;

// A boot with "Init" (the remote configuration and the boot wait) followed by "Menu", against
// a loopback configuration server.
class RemoteConfigFlowTest : public ::testing::Test {
protected:
    // GameState still holds what an earlier test in the process left, so it is reset before
    // anything launches.
    RemoteConfigFlowTest() : dataDir(nokthar_test::FreshDataDirectory("flow")) {
        game::GameState::ResetToFreshLaunch();
        server.server.Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
            // Checked before the lock is taken: a held request that kept the mutex would block the
            // test and the requests after it.
            if (hang)
                server.Hold();
            std::lock_guard lock(mutex);
            if (missing) {
                res.status = 404;
                return;
            }
            res.set_content(document.dump(), "application/json");
        });
        server.Start();
    }

    // The old runtime is destroyed before the new one is made, and the services are installed
    // before Init opens, so that its components find them. GameState is left as it is; a caller
    // that wants a fresh launch resets it first.
    void Launch(std::string url) {
        runtime.reset();
        runtime.emplace();
        game::Settings settings = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
        settings.remoteConfigUrl = std::move(url);
        settings.remoteConfigFetchTimeoutSeconds = 3.0f;
        game::OnlineServices::Install(*runtime, dataDir, settings);
        runtime->scenes().Register(
            {"Init", [](engine::Scene& scene) {
                 scene.CreateObject("RemoteConfigInit").AddComponent<RemoteConfigInit>();
                 scene.CreateObject("BootWait").AddComponent<game::WaitForRemoteConfigOrTimeout>();
             }});
        runtime->scenes().Register({"Menu", [](engine::Scene&) {}});
        runtime->scenes().LoadSceneNow("Init");
    }
    std::string ActiveScene() {
        engine::Scene* active = runtime->scenes().GetActiveScene();
        return active ? active->name() : "";
    }
    // Launches against the document and steps until the values were applied.
    void BootWith(json served) {
        {
            std::lock_guard lock(mutex);
            document = std::move(served);
        }
        Launch(server.Url("/config.json"));
        ASSERT_TRUE(StepUntil(*runtime, [] { return GameState::remoteConfigFetched; }));
    }

    std::filesystem::path dataDir;
    std::optional<engine::Runtime> runtime;
    std::mutex mutex;
    json document = json::object();
    // Atomic because the handler reads it outside the mutex; missing is read under it.
    std::atomic<bool> hang{false};
    bool missing = false;
    // Last, so it stops first: a held handler reads the members above when it is let go.
    LoopbackServer server;
};

TEST_F(RemoteConfigFlowTest, FetchedValuesLandInTheirFieldsAndTheBootMovesOn) {
    const std::string version = engine::Application::version();
    {
        std::lock_guard lock(mutex);
        // The eight prices run from 310 to 317, so two swapped fields would show.
        // GDPRconsentVariant is sent as text and must still arrive as the number 4. Of the two
        // consent switches, one is on globally while its version is 9.9.9, the other is on by
        // version with the global switch at 0: either is enough.
        document = {
            {"DisplayEachRuns", "1,0,1"},         {"FirstSession", 1},
            {"InterstitialsPosition", 2},         {"FreeCoinsDesignVersion", 2},
            {"FreeCoinsRewardValue", 150},        {"ReviveNumber", 3},
            {"FreeCoinsAdIntervalInMinutes", 7},  {"StreakDailyReward", 60},
            {"StreakWeeklyReward", 400},          {"UnlockPrices_Charlie_Hospital", 310},
            {"UnlockPrices_GoodBoy_School", 311}, {"UnlockPrices_TrickOrTreat", 312},
            {"UnlockPrices_DoubleTrouble", 313},  {"UnlockPrices_Pixel", 314},
            {"UnlockPrices_Endless", 315},        {"UnlockPrices_Witch", 316},
            {"UnlockPrices_Immersive", 317},      {"GameplayRewardsEndless", 120},
            {"GameplayRewardsTrickOrTreat", 130}, {"DisableAdsOnVersion", version},
            {"ShowNewContentButton", 1},          {"DisableATTConsentOnVersion", "9.9.9"},
            {"DisableATTConsentGLOBAL", 1},       {"DisableATTPreConsentOnVersion", version},
            {"DisableATTPreConsentGLOBAL", 0},    {"ATTPreConsentVariant", 3},
            {"GDPRconsentVariant", "4"},
        };
    }
    Launch(server.Url("/config.json"));
    ASSERT_TRUE(StepUntil(*runtime, [this] { return ActiveScene() == "Menu"; }));
    // Menu opened before the 3-second timeout, so it was the fetch that ended the wait.
    EXPECT_LT(engine::Time::time(), 3.0);
    EXPECT_TRUE(GameState::remoteConfigFetched);
    EXPECT_TRUE(GameState::remoteServiceReady);

    // The text is split at commas and only a part that is exactly 1 counts as true.
    EXPECT_EQ(GameState::interstitialLoop, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(GameState::interstitialsInFirstSession);
    EXPECT_TRUE(GameState::interstitialBeforeLevel);
    EXPECT_TRUE(GameState::interstitialAfterLevel);
    const std::pair<int, int> numbers[] = {
        {GameState::freeCoinsDesignVersion, 2},
        {GameState::freeCoinsReward, 150},
        {GameState::reviveLimit, 3},
        {GameState::freeCoinsAdIntervalMinutes, 7},
        {GameState::streakDailyReward, 60},
        {GameState::streakWeeklyReward, 400},
        {GameState::priceCharlieHospital, 310},
        {GameState::priceGoodBoySchool, 311},
        {GameState::priceTrickOrTreat, 312},
        {GameState::priceDoubleTrouble, 313},
        {GameState::pricePixel, 314},
        {GameState::priceEndless, 315},
        {GameState::priceWitch, 316},
        {GameState::immersivePrice, 317},
        {GameState::gameplayRewardsEndless, 120},
        {GameState::gameplayRewardsTrickOrTreat, 130},
        {GameState::attPreConsentVariant, 3},
        {GameState::gdprConsentVariant, 4},
    };
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        EXPECT_EQ(numbers[i].first, numbers[i].second) << "field " << i << " of the table";
    }
    EXPECT_TRUE(GameState::adsDisabled);
    EXPECT_TRUE(GameState::showNewContentButton);
    EXPECT_TRUE(GameState::attConsentDisabled);     // by the global switch
    EXPECT_TRUE(GameState::attPreConsentDisabled);  // by the version
    EXPECT_THAT(AnalyticsRecord::GameEventNames(dataDir),
                ::testing::Not(::testing::Contains(game::CustomEvents::kRemoteConfigTimeout)));
}

TEST_F(RemoteConfigFlowTest, EachParseRuleOnItsOwn) {
    const std::string version = engine::Application::version();
    struct Case {
        const char* name;
        json served;
        std::function<void()> expect;
    };
    // Each row sends one key, or none, and leaves the rest to the defaults. A version counts only
    // when it is equal as a whole: with .1 added to the running version, ads stay on.
    const Case cases[] = {
        {"loop of three",
         {{"DisplayEachRuns", "1,0,0"}},
         [] {
             EXPECT_EQ(GameState::interstitialLoop, (std::vector<bool>{true, false, false}));
         }},
        {"a blank makes a part not 1",
         {{"DisplayEachRuns", "1, 1"}},
         [] {
             // Split at the comma, the text gives "1" and " 1"; the blank is not trimmed, so the
             // second part is false.
             EXPECT_EQ(GameState::interstitialLoop, (std::vector<bool>{true, false}));
         }},
        {"empty text takes the default",
         {{"DisplayEachRuns", ""}},
         [] { EXPECT_EQ(GameState::interstitialLoop, (std::vector<bool>(4, true))); }},
        {"position 0",
         {{"InterstitialsPosition", 0}},
         [] {
             EXPECT_TRUE(GameState::interstitialBeforeLevel);
             EXPECT_FALSE(GameState::interstitialAfterLevel);
         }},
        {"position 3 changes nothing",
         {{"InterstitialsPosition", 3}},
         [] {
             // 3 selects no placement, so the fields keep their state from the reset: after the
             // level only.
             EXPECT_FALSE(GameState::interstitialBeforeLevel);
             EXPECT_TRUE(GameState::interstitialAfterLevel);
         }},
        {"ads off for another version",
         {{"DisableAdsOnVersion", version + ".1"}},
         [] { EXPECT_FALSE(GameState::adsDisabled); }},
        {"first session 0 keeps interstitials",
         {{"FirstSession", 0}},
         [] { EXPECT_TRUE(GameState::interstitialsInFirstSession); }},
        {"registered defaults replace the initial values", json::object(),
         [] {
             EXPECT_EQ(GameState::attPreConsentVariant, 1);
             EXPECT_EQ(GameState::gdprConsentVariant, 0);
             EXPECT_EQ(GameState::pricePixel, 300);
             EXPECT_FALSE(GameState::adsDisabled);
             EXPECT_FALSE(GameState::attConsentDisabled);
             EXPECT_FALSE(GameState::attPreConsentDisabled);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remoteConfigFetched must be false again, or BootWith would stop waiting at once and the
        // checks would see the previous case.
        game::GameState::ResetToFreshLaunch();
        BootWith(c.served);
        c.expect();
    }
}

TEST_F(RemoteConfigFlowTest, UnreadableIntegersLogWhyAndKeepTheDefault) {
    struct Case {
        const char* key;
        json served;
        // A reference, so the check reads the field as it is after the boot and not as it was when
        // the table was built.
        const int& field;
        int expected;
        std::vector<std::string> logged;
        std::vector<std::string> notLogged;
    };
    // Three ways through the conversion. abc fails the first parse and the second, so both are
    // logged and the default 99 stays. 5000000000 is a whole number but exceeds the 32-bit limit
    // of 2147483647, so only the overflow is logged and 100 stays. The blank before 75 fails the
    // first parse alone; the second accepts it and the value is used.
    const Case cases[] = {
        {"ReviveNumber",
         "abc",
         GameState::reviveLimit,
         99,
         {"RemoteConfig FormatException 1, string value: abc",
          "RemoteConfig FormatException 2 - Convert.ToInt64 from string, string value: abc"},
         {"OverflowException"}},
        {"FreeCoinsRewardValue",
         5000000000LL,
         GameState::freeCoinsReward,
         100,
         {"RemoteConfig Convert.ToInt32 (invariant culture) - OverflowException 4, string "
          "value: 5000000000"},
         {"FormatException"}},
        {"StreakDailyReward",
         " 75",
         GameState::streakDailyReward,
         75,
         {"RemoteConfig FormatException 1, string value:  75"},
         {"FormatException 2", "OverflowException"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        game::GameState::ResetToFreshLaunch();
        // Opened afresh for each case, so that lines from the one before can neither satisfy nor
        // spoil the checks.
        LogCapture log;
        BootWith({{c.key, c.served}});
        EXPECT_EQ(c.field, c.expected);
        for (const auto& line : c.logged)
            EXPECT_TRUE(log.Contains(line)) << line;
        for (const auto& part : c.notLogged)
            EXPECT_FALSE(log.Contains(part)) << part;
    }
}

TEST_F(RemoteConfigFlowTest, ServerThatNeverAnswersTimesOutAtThreeSecondsWithTheEvent) {
    hang = true;
    Launch(server.Url("/config.json"));
    // The server takes the connection, so the service is up; only the document never comes.
    ASSERT_TRUE(StepUntil(*runtime, [] { return RemoteConfigInit::IsInitialized(); }));
    // Stays negative until Menu is seen, which also ends the loop. 400 frames are about 6.7 s at
    // 60 a second, well past the timeout, so a boot that does not move on fails the check below
    // instead of looping for good.
    double switchedAt = -1.0;
    for (int frame = 0; frame < 400 && switchedAt < 0.0; ++frame) {
        runtime->StepFixed();
        if (ActiveScene() == "Menu")
            switchedAt = engine::Time::time();
    }
    EXPECT_NEAR(switchedAt, 3.0, 2.0 / 60.0);
    runtime->StepFrames(60);
    // ElementsAre allows nothing else in the record: the event is logged once and no other game
    // event with it.
    EXPECT_THAT(AnalyticsRecord::GameEventNames(dataDir),
                ::testing::ElementsAre(game::CustomEvents::kRemoteConfigTimeout));
    EXPECT_FALSE(GameState::remoteConfigFetched);
    EXPECT_EQ(GameState::priceEndless, 300);
    EXPECT_EQ(GameState::reviveLimit, 99);
}

// Offline, the dependency check fails; the launch still applies what the last launch cached,
// registers the defaults and keeps the analytics of the launch.
TEST_F(RemoteConfigFlowTest, NetworkOffLogsTheStatusAndAppliesTheCachedValues) {
    BootWith({{"UnlockPrices_Pixel", 450}});
    // Cleared so that the 450 found later can only come from the cache in the data directory.
    game::GameState::ResetToFreshLaunch();
    LogCapture log;
    // Nothing is expected to listen on port 1, so the connection is refused and the fetch has no
    // server to reach.
    Launch("http://127.0.0.1:1/config.json");
    ASSERT_TRUE(StepUntil(*runtime, [&] {
        return log.Contains("Could not resolve all remote configuration dependencies");
    }));
    EXPECT_TRUE(log.Contains("unavailable (URL unreachable)"));
    ASSERT_TRUE(StepUntil(*runtime, [] { return GameState::remoteConfigFetched; }));
    EXPECT_TRUE(RemoteConfigInit::IsInitialized());
    EXPECT_EQ(GameState::pricePixel, 450) << "the cache of the last launch";
    // A key missing from the cached document takes its default, while the cached one beside it is
    // kept.
    EXPECT_EQ(GameState::priceWitch, 300);
    EXPECT_EQ(GameState::attPreConsentVariant, 1) << "the registered default";
    ASSERT_TRUE(StepUntil(*runtime, [this] { return ActiveScene() == "Menu"; }));
    game::CustomEvents::LogEvent("offline_check");
    runtime->StepFrames(60);
    EXPECT_THAT(AnalyticsRecord::GameEventNames(dataDir), ::testing::Contains("offline_check"))
        << "the launch's events are kept while offline";
}

// Unlike the offline case, the server is reachable and answers 404; the document is still set but
// is not sent.
TEST_F(RemoteConfigFlowTest, AFailedFetchAppliesWhatTheLastLaunchActivated) {
    BootWith({{"UnlockPrices_Pixel", 450}});
    EXPECT_EQ(GameState::pricePixel, 450);

    game::GameState::ResetToFreshLaunch();
    {
        std::lock_guard lock(mutex);
        missing = true;
    }
    Launch(server.Url("/config.json"));
    ASSERT_TRUE(StepUntil(*runtime, [] { return GameState::remoteConfigFetched; }));
    EXPECT_EQ(GameState::pricePixel, 450);
    EXPECT_EQ(GameState::priceWitch, 300);
}

}  // namespace
