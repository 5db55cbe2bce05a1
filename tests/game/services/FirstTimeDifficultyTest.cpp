/*
 * Checks how a difficulty served by the remote settings reaches GameState on a player's first run,
 * and that a single provider object lives on across scenes. Boot builds a runtime around a
 * settings URL, loads the scene with the provider and the setter, waits for the request to end and
 * moves on to "Menu". Tests then look at GameState, the captured log or the provider. Boot does
 * not reset GameState, so a test sets firstRun before calling it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Find.h"
#include "game/services/RemoteSettingsProvider.h"
#include "game/services/SetInitialDifficultyFromRemoteSettings.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::Difficulty;
using game::GameState;
using game::RemoteSettingsProvider;
using nokthar_test::StepUntil;
using testsupport::LogCapture;

// "Boot" holds the provider and the difficulty setter; leaving it for "Menu" applies the
// remote difficulty.
class FirstTimeDifficultyTest : public ::testing::Test {
protected:
    FirstTimeDifficultyTest() : dataDir(nokthar_test::FreshDataDirectory("difficulty")) {
        game::GameState::ResetToFreshLaunch();
    }
    void Boot(std::string settingsUrl) {
        runtime.reset();
        runtime.emplace();
        game::Settings settings = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
        settings.remoteSettingsUrl = std::move(settingsUrl);
        game::OnlineServices::Install(*runtime, dataDir, settings);
        runtime->scenes().Register(
            {"Boot", [](engine::Scene& scene) {
                 scene.CreateObject("RemoteSettings").AddComponent<RemoteSettingsProvider>();
                 scene.CreateObject("Difficulty")
                     .AddComponent<game::SetInitialDifficultyFromRemoteSettings>();
             }});
        runtime->scenes().Register({"Menu", [](engine::Scene&) {}});
        runtime->scenes().LoadSceneNow("Boot");
        auto& remote = game::OnlineServices::Find()->remoteSettings();
        // The refresh ends on failure as well as on success, so this wait also finishes for a
        // missing document or a 404.
        ASSERT_TRUE(StepUntil(*runtime, [&] { return !remote.refreshing(); }));
        runtime->scenes().LoadScene("Menu");
        runtime->StepFixed();
    }
    std::string WriteSettings(const std::string& difficulty) {
        auto file = dataDir / "remote_settings_doc.json";
        // The temporary stream is closed at the end of this statement, so the document is complete
        // on disk before its URL is handed out.
        std::ofstream(file) << nlohmann::json{{"FirstTimePlayingDifficulty", difficulty}}.dump();
        return "file://" + file.string();
    }

    std::filesystem::path dataDir;
    std::optional<engine::Runtime> runtime;
};

TEST_F(FirstTimeDifficultyTest, OnlyAnExactNameOnAFirstRunChangesTheDifficulty) {
    struct Case {
        const char* served;  // null: the settings document cannot be had
        bool firstRun;
        Difficulty expected;
        const char* logged;  // null: nothing about remote settings
    };
    // Matching is case-sensitive: "hard" is logged as an error and leaves Normal. On a later run
    // even a valid "Hard" is neither applied nor logged.
    const Case cases[] = {
        {"Hard", true, Difficulty::Hard, "REMOTE SETTINGS - ok: Hard"},
        {"Nightmare", true, Difficulty::Nightmare, "REMOTE SETTINGS - ok: Nightmare"},
        {"hard", true, Difficulty::Normal, "REMOTE SETTINGS - error: hard"},
        {"Hard", false, Difficulty::Normal, nullptr},
        {nullptr, true, Difficulty::Normal,
         "REMOTE SETTINGS - unavailable: FirstTimePlayingDifficulty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.served ? c.served : "(unavailable)") +
                     (c.firstRun ? ", first run" : ", later run"));
        // GameState is static and outlives the runtime, so the difficulty set by one case would
        // leak into the next. The reset comes before firstRun is assigned, so that it cannot undo
        // the assignment.
        game::GameState::ResetToFreshLaunch();
        GameState::firstRun = c.firstRun;
        // Capturing starts before Boot, which produces the messages, and anew for each case, so
        // that the check for no message sees only its own run.
        LogCapture log;
        Boot(c.served ? WriteSettings(c.served)
                      : "file://" + (dataDir / "no_such_document.json").string());
        EXPECT_EQ(GameState::difficulty, c.expected);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        } else {
            EXPECT_FALSE(log.Contains("REMOTE SETTINGS"));
        }
    }
}

TEST_F(FirstTimeDifficultyTest, ProviderKeepsTheFirstInstanceAcrossScenes) {
    Boot(WriteSettings("Easy"));
    // Boot has already left the scene that created the provider, so a non-null instance here shows
    // that it survived the change.
    RemoteSettingsProvider* first = RemoteSettingsProvider::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->SettingsAvailable());
    EXPECT_EQ(first->FirstTimePlayingDifficulty(), "Easy");

    engine::GameObject::Create("SecondProvider").AddComponent<RemoteSettingsProvider>();
    runtime->StepFixed();
    EXPECT_EQ(RemoteSettingsProvider::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<RemoteSettingsProvider>().size(), 1u);
    EXPECT_EQ(engine::GameObject::Find("SecondProvider"), nullptr);
}

TEST_F(FirstTimeDifficultyTest, ANon200AnswerLeavesTheSettingsUnavailable) {
    nokthar_test::LoopbackServer server;
    server.Start();
    Boot(server.Url("/remote_settings.json"));  // 404
    ASSERT_NE(RemoteSettingsProvider::Instance(), nullptr);
    EXPECT_FALSE(RemoteSettingsProvider::Instance()->SettingsAvailable());
    EXPECT_EQ(RemoteSettingsProvider::Instance()->FirstTimePlayingDifficulty(), "Normal");
    // The server is a local and would be destroyed before the fixture's runtime, so the runtime is
    // taken down while the server still exists.
    runtime.reset();
}

}  // namespace
