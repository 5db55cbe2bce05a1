/*
 * Follows a player's sign-in across launches and checks what depends on it: the social window, the
 * saved games and the profile file. Launch replaces the runtime over the same data directory and
 * scripts the answer to the sign-in box, after which the static SocialManager calls act on the
 * services of that runtime. Preferences stay open between launches, so a stored choice carries
 * over. The last two tests use GameProfile directly, on files that it cannot take as they are.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/LocalSavedGames.h"
#include "game/core/PreferenceKeys.h"
#include "game/services/GameProfile.h"
#include "game/services/LocalGameServices.h"
#include "game/services/SocialGUI.h"
#include "game/services/SocialManager.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/MessageRecorder.h"

namespace {

using game::GameProfile;
using game::LocalGameServices;
using game::SocialManager;

class GameServicesTest : public ::testing::Test {
protected:
    GameServicesTest() {
        game::GameState::ResetToFreshLaunch();
        dataDir = nokthar_test::FreshDataDirectory("social");
        engine::Preferences::Open(dataDir);
        recorder.Keep(game::Messages::SOCIAL_CONNECTION_STATUS, statuses);
    }
    ~GameServicesTest() override {
        // Systems are torn down while the preferences are still open, in case they use them on the
        // way out.
        runtime.reset();
        engine::Preferences::Close();
    }
    // The next launch: a fresh run over the same data directory, the player answering the
    // sign-in box with `answer` and counting how often it was asked.
    LocalGameServices& Launch(bool answer = true) {
        // This destroys the services of the previous launch, so a reference returned earlier must
        // not be used after calling Launch again.
        runtime.reset();
        runtime.emplace();
        runtime->scenes().Register({"Menu", [](engine::Scene&) {}});
        runtime->scenes().LoadSceneNow("Menu");
        auto& services = runtime->AddSystem(std::make_unique<LocalGameServices>(dataDir));
        // The reply is given inside the call, so tests can check the outcome right after signing
        // in, without stepping the runtime.
        services.SetSignInAsker([this, answer](std::function<void(bool)> reply) {
            ++asked;
            reply(answer);
        });
        return services;
    }

    std::filesystem::path dataDir;
    std::optional<engine::Runtime> runtime;
    testsupport::MessageRecorder recorder;
    std::vector<bool> statuses;
    int asked = 0;
};

TEST_F(GameServicesTest, TheFirstLaunchAsksOnceAndASignedOutPlayerStaysSignedOut) {
    LocalGameServices& first = Launch(true);
    SocialManager::InitialiseOnce();
    SocialManager::InitialiseOnce();  // the menu again: once per run
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(first.IsAuthenticated());
    EXPECT_EQ(statuses, std::vector<bool>{true});

    Launch(true);
    SocialManager::InitialiseOnce();
    EXPECT_EQ(asked, 1) << "signed in before: no box";
    SocialManager::SignOut();
    // The default is 1, so a missing key would read as signed in; only a stored 0 passes. The
    // check after signing in again uses the default 0 for the same reason.
    EXPECT_FALSE(engine::Preferences::GetInt(game::PreferenceKeys::kSocialNetworks, 1));

    LocalGameServices& later = Launch(true);
    SocialManager::InitialiseOnce();
    EXPECT_FALSE(later.IsAuthenticated()) << "no automatic sign-in after signing out";
    EXPECT_EQ(asked, 1);
    SocialManager::SignIn();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(later.IsAuthenticated());
    EXPECT_TRUE(engine::Preferences::GetInt(game::PreferenceKeys::kSocialNetworks, 0));
}

TEST_F(GameServicesTest, AFailedSignInKeepsTheScreensShutAndSaysWhy) {
    Launch(false);
    auto& gui = game::SocialGUI::Build();
    runtime->StepFixed();
    SocialManager::InitialiseOnce();
    gui.Show();
    EXPECT_FALSE(gui.buttonAchievements->interactable());
    EXPECT_FALSE(gui.buttonLeaderboards->interactable());
    EXPECT_FALSE(gui.errorLabel->text.empty());
    EXPECT_TRUE(gui.loginButton->activeSelf());
    // Calling the method directly bypasses the disabled button, so the window itself has to refuse
    // while nobody is signed in.
    gui.ShowAchievements();
    runtime->StepFixed();
    EXPECT_EQ(engine::GameObject::Find("AchievementsScreen"), nullptr);

    // Answered yes from the window: the screens open and list the achievements.
    auto& services = Launch(true);
    // The first window went away with its runtime, so a new one is built, and gui must not be
    // touched from here on.
    auto& again = game::SocialGUI::Build();
    runtime->StepFixed();
    again.OptIn(true);
    EXPECT_TRUE(again.buttonAchievements->interactable());
    EXPECT_TRUE(again.errorLabel->text.empty());
    EXPECT_TRUE(again.logoutButton->activeSelf());
    services.ReportProgress("ACHIEVEMENT_FAST", 100.0, nullptr);
    again.ShowAchievements();
    runtime->StepFixed();
    EXPECT_NE(engine::GameObject::Find("AchievementsScreen"), nullptr);
}

TEST_F(GameServicesTest, SigningOutTakesTheSavedGamesAway) {
    LocalGameServices& services = Launch(true);
    // The saves ask through this callback instead of keeping a copy of the state, so a sign-out
    // shows at once. It refers to services, which must outlive its use.
    game::LocalSavedGames saves(dataDir, [&] { return services.IsAuthenticated(); });
    SocialManager::InitialiseOnce();
    EXPECT_TRUE(saves.IsSignedIn());
    SocialManager::SignOut();
    EXPECT_FALSE(saves.IsSignedIn());
}

// What lies where the profile should be.
struct DamagedProfile {
    const char* name;
    std::string contents;
};

TEST_F(GameServicesTest, ADamagedProfileIsKeptAsideAndAFreshOneBegins) {
    // The damage goes from syntax to meaning: text cut off inside a word, valid JSON of the wrong
    // shape, an unexpected version, and a wrong type deep inside. Three of them claim to be signed
    // in or begin to, so a signed-out result shows that nothing was salvaged.
    const DamagedProfile cases[] = {
        {"not JSON", "{\"version\": 1, \"signedIn\": tr"},
        {"another program's file", "[1, 2, 3]"},
        {"a later version", R"({"version": 9, "signedIn": true, "achievements": {},
                               "leaderboards": {}})"},
        {"a score that is text", R"({"version": 1, "signedIn": true, "achievements": {},
            "leaderboards": {"LEADERBOARD_ENDLESS": {"order": "highest", "latest":
            [{"score": "many", "at": 0}]}}})"},
    };
    for (const DamagedProfile& c : cases) {
        SCOPED_TRACE(c.name);
        // rfind with position 0 tests for a prefix. Both the profile and the copy set aside by the
        // previous case are removed, so that the count of kept files starts from none.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir))
            if (entry.path().filename().string().rfind("profile", 0) == 0)
                std::filesystem::remove(entry.path());
        std::ofstream(dataDir / GameProfile::kFileName) << c.contents;
        GameProfile profile(dataDir);
        EXPECT_FALSE(profile.signedIn());
        EXPECT_TRUE(profile.persistent());
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("profile.json.damaged", 0) == 0) {
                ++kept;
                std::ifstream in(entry.path());
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.contents);
            }
        }
        EXPECT_EQ(kept, 1);
        profile.SetSignedIn(true);
        // A second GameProfile reads the directory anew, so the value must have reached the disk
        // and not just the first object.
        EXPECT_TRUE(GameProfile(dataDir).signedIn()) << "the fresh profile is written";
    }
}

TEST_F(GameServicesTest, AProfileTheGameMayNotReadIsLeftAloneAndKeptInMemory) {
    // A directory under the profile's name makes reading fail without relying on file permissions.
    // Unlike a damaged file it must stay in place, and changes live in memory only.
    std::filesystem::create_directory(dataDir / GameProfile::kFileName);
    GameProfile profile(dataDir);
    EXPECT_FALSE(profile.persistent());
    profile.SetSignedIn(true);
    profile.Unlock("ACHIEVEMENT_FAST", GameProfile::Clock::now());
    EXPECT_TRUE(profile.UnlockedAt("ACHIEVEMENT_FAST"));
    EXPECT_TRUE(std::filesystem::is_directory(dataDir / GameProfile::kFileName));
}

}  // namespace
