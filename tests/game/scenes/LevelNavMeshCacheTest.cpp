// The navmesh a level builds is kept in the player's data directory and read back on the next
// load, as long as the level file and the build are the same.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "game/core/GameState.h"
#include "game/levels/LevelLoader.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using Clock = std::filesystem::file_time_type::clock;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LevelNavMeshCacheTest : public ::testing::Test {
protected:
    std::filesystem::path CacheFile() const { return data.path() / "navmesh" / "mansion.navmesh"; }

    // A Mansion round opened the way `nokthar --level Mansion` does, closed again; returns what
    // was logged. The round's navmesh must be there and lead from the player to the exit.
    std::string OpenMansionRound() {
        testsupport::LogCapture log;
        {
            engine::Runtime runtime;
            game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
            game::GameState::level = game::Level::Mansion;
            game::GameState::enemy = game::Enemy::Sandbox;
            game::StartRoundNow();
            runtime.StepFrames(2);
            EXPECT_TRUE(engine::NavMesh::Current().isLoaded());
            const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
            const engine::GameObject* exit = engine::GameObject::FindWithTag("ExitDoor");
            EXPECT_NE(player, nullptr);
            EXPECT_NE(exit, nullptr);
            if (player && exit) {
                const engine::NavMeshPath path = engine::NavMesh::CalculatePath(
                    player->transform().position(), exit->transform().position());
                EXPECT_TRUE(path.found());
            }
            game::ShutdownGame();
        }
        return log.Text();
    }

    // Dates the cache file back an hour, so a rewrite shows in its time.
    void DateBack() const {
        std::filesystem::last_write_time(CacheFile(), Clock::now() - std::chrono::hours(1));
    }
    bool RewrittenSinceDatedBack() const {
        return std::filesystem::last_write_time(CacheFile()) >
               Clock::now() - std::chrono::minutes(30);
    }

    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data{"navmesh-cache"};
};

TEST_F(LevelNavMeshCacheTest, TheSecondRoundReadsTheMeshTheFirstBuilt) {
    OpenMansionRound();
    ASSERT_TRUE(std::filesystem::exists(CacheFile()));
    DateBack();
    OpenMansionRound();
    EXPECT_FALSE(RewrittenSinceDatedBack());
}

TEST_F(LevelNavMeshCacheTest, ADamagedFileIsRefusedRebuiltAndSavedAgain) {
    OpenMansionRound();
    std::string bytes = ReadAll(CacheFile());
    ASSERT_GT(bytes.size(), 1000u);
    bytes[bytes.size() / 3] ^= 0x40;
    std::ofstream(CacheFile(), std::ios::binary | std::ios::trunc) << bytes;
    DateBack();

    const std::string log = OpenMansionRound();
    EXPECT_NE(log.find("mansion.navmesh: its digest does not match"), std::string::npos) << log;
    EXPECT_TRUE(RewrittenSinceDatedBack());
    DateBack();
    OpenMansionRound();
    EXPECT_FALSE(RewrittenSinceDatedBack()) << "the rebuilt file is read back";
}

TEST_F(LevelNavMeshCacheTest, AnEditedLevelFileBuildsAFreshMesh) {
    const engine::NavMeshCache cache(data.path() / "navmesh");
    const std::filesystem::path file = game::LevelFilePath(NOKTHAR_CONTENT_DIR, "Mansion");
    const std::string text = ReadAll(file);

    const game::LevelLoadResult first = game::LoadLevelText(text, file.string(), &cache);
    ASSERT_TRUE(first.ok());
    EXPECT_FALSE(first.navMeshFromCache);
    const game::LevelLoadResult second = game::LoadLevelText(text, file.string(), &cache);
    ASSERT_TRUE(second.ok());
    EXPECT_TRUE(second.navMeshFromCache);
    EXPECT_EQ(second.level->navMesh->polygonCount(), first.level->navMesh->polygonCount());

    const game::LevelLoadResult edited =
        game::LoadLevelText(text + "\n// a designer's note\n", file.string(), &cache);
    ASSERT_TRUE(edited.ok());
    EXPECT_FALSE(edited.navMeshFromCache);
    // A file with errors is refused before any mesh is read or saved.
    const game::LevelLoadResult broken =
        game::LoadLevelText("level Broken\ncell zero\n", "broken.level", &cache);
    EXPECT_FALSE(broken.ok());
    EXPECT_FALSE(std::filesystem::exists(data.path() / "navmesh" / "broken.navmesh"));
}

}  // namespace
