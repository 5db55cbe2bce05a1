/*
 * Sends the game's analytics events through a running engine and checks what lands in the events
 * file of the data directory. The fixture wires up two scenes: loading "Init" starts the fetch of
 * the remote configuration, without which no game event is recorded, and loading "Menu" reports a
 * scene load. Tests load "Init", step the runtime until the configuration has arrived where they
 * need it, make their calls and read the file back. Readiness is static state in GameState, so a
 * new run has to reset it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/services/CustomEvents.h"
#include "game/services/LevelLoadedCustomEvent.h"
#include "game/services/RemoteConfigInit.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/AnalyticsRecord.h"

namespace {

using game::CustomEvents;
using game::Difficulty;
using game::Enemy;
using game::Level;
using game::Mode;
using nlohmann::json;
using nokthar_test::StepUntil;
using ::testing::ElementsAre;
using testsupport::AnalyticsRecord;

class CustomEventsTest : public ::testing::Test {
protected:
    CustomEventsTest() { NewRun(); }

    // A fresh run with a fresh data directory; "Init" holds the remote configuration when
    // withRemoteConfig is set, "Menu" reports its load.
    void NewRun() {
        // The old runtime is destroyed first, so nothing of the previous run is alive while the
        // static state is reset and the data directory replaced.
        runtime.reset();
        game::GameState::ResetToFreshLaunch();
        dataDir = nokthar_test::FreshDataDirectory("events");
        std::ofstream(dataDir / "config.json") << "{}";
        runtime.emplace();
        game::Settings settings = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
        settings.remoteConfigUrl = "file://" + (dataDir / "config.json").string();
        game::OnlineServices::Install(*runtime, dataDir, settings);
        runtime->scenes().Register(
            {"Init", [this](engine::Scene& scene) {
                 // The flag is read when "Init" loads, not when it is registered, so a test may
                 // still change withRemoteConfig after the constructor has run.
                 if (withRemoteConfig)
                     scene.CreateObject("RemoteConfigInit").AddComponent<game::RemoteConfigInit>();
             }});
        runtime->scenes().Register(
            {"Menu", [](engine::Scene& scene) {
                 scene.CreateObject("SceneReport").AddComponent<game::LevelLoadedCustomEvent>();
             }});
    }
    void BootReady() {
        runtime->scenes().LoadSceneNow("Init");
        // The fetch may need several frames. ASSERT_TRUE returns from the enclosing function, so
        // this helper must stay void, and a failure leaves only the helper.
        ASSERT_TRUE(StepUntil(*runtime, [] { return game::GameState::remoteConfigFetched; }));
    }
    // Every kind of call the game makes, once.
    static void SendOneOfEach() {
        // The table in EachEventCarriesItsParametersInOrder is matched against the file row by
        // row, so a call added or moved here needs the same change there.
        CustomEvents::LogLevelStart(Level::Hospital, Enemy::Charlie, Mode::ENDLESS,
                                    Difficulty::Nightmare, true);
        CustomEvents::LogLevelFinished(Level::Mansion, Enemy::Krasue, Mode::STANDARD,
                                       Difficulty::Normal, game::GameFinishedResult::EXIT_TO_MENU,
                                       false);
        // The amount lies above the 32-bit range: cut to 32 bits, 5000000000 would be recorded as
        // 705032704.
        CustomEvents::LogEarnVirtualCurrency(5000000000LL,
                                             game::VirtualCurrencySource::REWARDED_AD_FREE_COINS);
        CustomEvents::LogSpendVirtualCurrency(300);
        CustomEvents::SendEventRewardedAdShown(game::RewardedAd::FREE_COINS);
        CustomEvents::SendEventRateMeError("review flow unavailable");
        CustomEvents::LogEvent(CustomEvents::kGdprYes);
        CustomEvents::LogMenuSelectedChapterChanged();
    }

    std::filesystem::path dataDir;
    bool withRemoteConfig = true;
    // Optional so that a test can tear the run down and build another. Declared last, it is
    // destroyed before the members its scene callbacks reach through this.
    std::optional<engine::Runtime> runtime;
};

TEST_F(CustomEventsTest, EachEventCarriesItsParametersInOrder) {
    BootReady();
    SendOneOfEach();
    auto lines = AnalyticsRecord::Lines(dataDir);
    ASSERT_EQ(lines.size(), 8u);
    struct Expected {
        const char* name;
        const char* params;  // ordered, as written
    };
    const Expected expected[] = {
        {"level_start",
         R"({"location":"Hospital","opponent":"Charlie","mode":"ENDLESS","difficulty":"Nightmare","expert mode":1})"},
        {"level_end",
         R"({"location":"Mansion","opponent":"Krasue","mode":"STANDARD","difficulty":"Normal","result":"EXIT_TO_MENU","expert mode":0})"},
        {"earn_virtual_currency",
         R"({"virtual_currency_name":"coins","value":5000000000,"source":"REWARDED_AD_FREE_COINS"})"},
        {"spend_virtual_currency", R"({"virtual_currency_name":"coins","value":300})"},
        {"REWARDED_AD_SHOWN", R"({"source":"FREE_COINS"})"},
        {"RateMeError", R"({"error":"review flow unavailable"})"},
        {"gdpr_yes", "{}"},
        {"menu_selected_chapter_changed", "{}"},
    };
    std::ifstream raw(dataDir / engine::AnalyticsClient::kEventsFileName);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        std::string line;
        ASSERT_TRUE(std::getline(raw, line));
        // ordered_json keeps the keys in file order, while plain json sorts them by name and would
        // move "difficulty" ahead of "location".
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(line);
        EXPECT_EQ(parsed["name"], e.name);
        EXPECT_EQ(parsed["channel"], "game");
        // dump() without arguments writes no spaces, so one string comparison covers key order,
        // values and types, such as expert mode being 1 and not true.
        EXPECT_EQ(parsed["params"].dump(), e.params);
    }
}

TEST_F(CustomEventsTest, NothingIsSentOrQueuedBeforeTheServiceIsReady) {
    withRemoteConfig = false;
    runtime->scenes().LoadSceneNow("Init");
    runtime->StepFrames(5);
    SendOneOfEach();
    // A call dropped for lack of readiness must not use up the once-per-run report, or the same
    // call at the end of this test would be swallowed.
    EXPECT_FALSE(CustomEvents::alreadyLoggedMenuSelectedChapterChanged());
    EXPECT_TRUE(AnalyticsRecord::Lines(dataDir).empty());

    // Becoming ready later sends none of the earlier events.
    engine::GameObject::Create("LateInit").AddComponent<game::RemoteConfigInit>();
    ASSERT_TRUE(StepUntil(*runtime, [] { return game::GameState::remoteConfigFetched; }));
    EXPECT_TRUE(AnalyticsRecord::Lines(dataDir).empty());
    CustomEvents::LogMenuSelectedChapterChanged();
    EXPECT_THAT(AnalyticsRecord::GameEventNames(dataDir),
                ElementsAre("menu_selected_chapter_changed"));
}

TEST_F(CustomEventsTest, ChapterPagingIsReportedOncePerRun) {
    BootReady();
    CustomEvents::LogMenuSelectedChapterChanged();
    runtime->scenes().LoadScene("Menu");
    runtime->StepFixed();
    CustomEvents::LogMenuSelectedChapterChanged();
    runtime->scenes().LoadScene("Init");
    runtime->StepFixed();
    CustomEvents::LogMenuSelectedChapterChanged();
    // Names are counted rather than compared as a list, because the visit to "Menu" adds
    // scene_loaded_Menu to the game events.
    std::vector<std::string> names = AnalyticsRecord::GameEventNames(dataDir);
    EXPECT_EQ(std::count(names.begin(), names.end(), "menu_selected_chapter_changed"), 1);
    EXPECT_TRUE(CustomEvents::alreadyLoggedMenuSelectedChapterChanged());
}

TEST_F(CustomEventsTest, SceneLoadsReachTheEngineAlwaysAndTheGameWhenReady) {
    struct Case {
        bool ready;
        std::vector<std::string> gameEvents;
    };
    for (const Case& c : {Case{false, {}}, Case{true, {"scene_loaded_Menu"}}}) {
        SCOPED_TRACE(c.ready ? "ready" : "not ready");
        if (c.ready) {
            BootReady();
        } else {
            withRemoteConfig = false;
            runtime->scenes().LoadSceneNow("Init");
        }
        runtime->scenes().LoadScene("Menu");
        runtime->StepFrames(2);
        std::vector<json> engineEvents;
        for (const auto& line : AnalyticsRecord::Lines(dataDir)) {
            if (line["channel"] == "engine")
                engineEvents.push_back(line);
        }
        // Both "Init" and "Menu" were loaded, yet one event is expected, since only "Menu" holds
        // the reporting component.
        ASSERT_EQ(engineEvents.size(), 1u);
        EXPECT_EQ(engineEvents[0]["name"], "Scene loaded");
        EXPECT_EQ(engineEvents[0]["params"], (json{{"Scene name", "Menu"}}));
        EXPECT_EQ(AnalyticsRecord::GameEventNames(dataDir), c.gameEvents);

        withRemoteConfig = true;
        NewRun();
    }
}

}  // namespace
