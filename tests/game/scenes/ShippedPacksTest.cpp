// The Hospital and the School as packs, in the game installed the way `nokthar` installs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Runtime.h"
#include "game/core/GameState.h"
#include "game/levels/LevelLoadFailures.h"
#include "game/scenes/GameScenes.h"
#include "game/services/AssetBundleManager.h"
#include "game/services/ContentPacks.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

namespace fs = std::filesystem;
using game::AssetBundleManager;
using game::ContentPacks;

class ShippedPacks : public ::testing::Test {
protected:
    ~ShippedPacks() override {
        game::ShutdownGame();
        game::LevelLoadFailures::Clear();
    }

    ContentPacks& Install() {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        ContentPacks* packs = ContentPacks::Current();
        EXPECT_NE(packs, nullptr);
        return *packs;
    }

    testsupport::GameTestEnvironment environment;  // first: a fresh launch's process-wide state
    testsupport::TemporaryDataDirectory data{"packs"};
    // As `nokthar` headless: each frame waits for the I/O under way.
    static engine::RuntimeSettings Headless() {
        engine::RuntimeSettings settings;
        settings.waitForBackgroundWork = true;
        return settings;
    }
    engine::Runtime runtime{Headless()};
};

TEST_F(ShippedPacks, AnUnattendedRunInstallsEveryPackAndTheLevelsAreReadFromThem) {
    // A download killed in an earlier run left its half pack.
    fs::create_directories(data.path() / "packs" / "school.part" / "levels");
    ContentPacks& packs = Install();
    EXPECT_FALSE(fs::exists(data.path() / "packs" / "school.part"));

    const fs::path content = NOKTHAR_CONTENT_DIR;
    EXPECT_EQ(packs.LevelRoot("Hospital"), content) << "not installed: the shipped source";
    EXPECT_EQ(
        packs.bundles().FilterBundleNamesThatNeedDownloading(AssetBundleManager::allBundleNames()),
        AssetBundleManager::allBundleNames());
    for (const std::string& name : AssetBundleManager::allBundleNames())
        EXPECT_GT(packs.bundles().GetSize(name).value_or(0), 0u) << name << " has its size";

    packs.InstallMissingUnattended();
    // Three packs, a few files each, one file a frame at most.
    for (int frame = 0; frame < 100 && packs.installing(); ++frame)
        runtime.StepFixed();
    ASSERT_FALSE(packs.installing());
    EXPECT_TRUE(packs.bundles()
                    .FilterBundleNamesThatNeedDownloading(AssetBundleManager::allBundleNames())
                    .empty());
    EXPECT_EQ(packs.LevelRoot("Hospital"), data.path() / "packs" / "hospital");
    EXPECT_EQ(packs.LevelRoot("School"), data.path() / "packs" / "school");
    EXPECT_EQ(packs.LevelRoot("Mansion"), content) << "the Mansion ships with the game";

    // Spoil the installed Hospital's level file, keeping its size: the round that opens reads
    // that copy and not the shipped one.
    const fs::path installed = data.path() / "packs" / "hospital" / "levels" / "hospital.level";
    const auto size = static_cast<std::size_t>(fs::file_size(installed));
    std::ofstream(installed, std::ios::binary | std::ios::trunc) << std::string(size, '@');
    game::GameState::level = game::Level::Hospital;
    game::StartRoundNow();
    runtime.StepFrames(3);
    ASSERT_EQ(game::LevelLoadFailures::Files().size(), 1u);
    EXPECT_EQ(fs::path(game::LevelLoadFailures::Files().front()), installed);
}

}  // namespace
