#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/scenes/GameScenes.h"

namespace {

using game::GameState;
using game::MyScenes;

// The whole game installed headless into a fresh data directory; records every scene it opens.
class BootChainTest : public ::testing::Test {
protected:
    BootChainTest() {
        dataDirectory =
            std::filesystem::temp_directory_path() /
            ("nokthar-boot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
             std::to_string(::getpid()));
        std::filesystem::remove_all(dataDirectory);
        GameState::skipTipsAndChats = true;  // unattended: the intro chat goes straight on
    }
    ~BootChainTest() override { std::filesystem::remove_all(dataDirectory); }

    std::vector<std::string> Boot(int frames) {
        std::vector<std::string> opened;
        engine::RuntimeSettings settings;
        settings.waitForBackgroundWork = true;  // as the headless game runs
        engine::Runtime runtime(settings);
        game::InstallGame(runtime, {dataDirectory, NOKTHAR_CONTENT_DIR});
        runtime.scenes().onSceneLoaded = [&opened](engine::Scene& scene) {
            opened.push_back(scene.name() + "@" + std::to_string(engine::Time::frameCount()));
        };
        game::LoadFirstScene();
        runtime.StepFrames(frames);
        game::ShutdownGame();
        return opened;
    }

    std::filesystem::path dataDirectory;
};

TEST_F(BootChainTest, FirstLaunchWalksTheBootScenesToTheIntroAndIntoTheFirstRound) {
    std::vector<std::string> opened = Boot(400);
    ASSERT_GE(opened.size(), 7u);
    // Three frames of splash, the remote configuration read from the shipped file, then the
    // 3 s boot hold.
    EXPECT_EQ(opened[0], std::string(MyScenes::INIT_NINTENDO_SWITCH_IF_NEEDED) + "@0");
    EXPECT_EQ(opened[1], std::string(MyScenes::INIT) + "@4");
    EXPECT_EQ(opened[2], "BootHold@7");
    EXPECT_EQ(opened[3], std::string(MyScenes::GDPR) + "@187");
    EXPECT_EQ(opened[4], std::string(MyScenes::INTRO) + "@188");
    // The intro leads into the first round, on the defaults: Mansion.
    EXPECT_EQ(opened[5].substr(0, opened[5].find('@')), MyScenes::LOADING);
    EXPECT_EQ(opened[6].substr(0, opened[6].find('@')), "Mansion");
    EXPECT_TRUE(GameState::firstRun);
    EXPECT_EQ(GameState::playCounter, 1);  // counted when the round started
}

TEST_F(BootChainTest, LaterLaunchGoesThroughTheMenuLoaderToTheMenu) {
    Boot(400);
    std::vector<std::string> opened = Boot(400);
    ASSERT_GE(opened.size(), 6u);
    EXPECT_EQ(opened[4].substr(0, opened[4].find('@')), MyScenes::MENU_LOADER);
    EXPECT_EQ(opened[5].substr(0, opened[5].find('@')), MyScenes::MENU);
    EXPECT_FALSE(GameState::firstRun);
}

}  // namespace
