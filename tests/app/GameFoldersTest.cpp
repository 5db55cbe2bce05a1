/*
 * Checks where the game keeps its files and how it finds its content. The folder tests feed a
 * pretend environment to the lookup, so the real one of the machine has no say. The old-layout
 * tests fill a temporary data folder, run the move and compare files on both sides. The content
 * tests build small install and build trees and search them from the program's folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/ContentDirectory.h"
#include "app/GameFolders.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using app::GameFolders;
namespace fs = std::filesystem;

// Turns a map into the lookup function the game expects; a name not in the map comes back as
// nullopt, just like an unset variable.
GameFolders FoldersOf(const std::map<std::string, std::string>& environment) {
    return GameFolders::FromEnvironment([&](const char* name) -> std::optional<std::string> {
        auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional(found->second);
    });
}

TEST(GameFoldersTest, AFreshHomeGetsTheFourXdgFolders) {
    const GameFolders folders = FoldersOf({{"HOME", "/home/ann"}});
    EXPECT_EQ(folders.config, "/home/ann/.config/nokthar");
    EXPECT_EQ(folders.state, "/home/ann/.local/state/nokthar");
    EXPECT_EQ(folders.cache, "/home/ann/.cache/nokthar");
    EXPECT_EQ(folders.data, "/home/ann/.local/share/nokthar");
}

// "state" and "./data" are relative, so those two folders fall back to their defaults under HOME,
// while the two absolute values gain only the game's own subfolder.
TEST(GameFoldersTest, AbsoluteXdgValuesAreTakenAndRelativeOnesIgnored) {
    const GameFolders folders = FoldersOf({{"HOME", "/home/ann"},
                                           {"XDG_CONFIG_HOME", "/etc/ann"},
                                           {"XDG_STATE_HOME", "state"},
                                           {"XDG_CACHE_HOME", "/var/cache/ann"},
                                           {"XDG_DATA_HOME", "./data"}});
    EXPECT_EQ(folders.config, "/etc/ann/nokthar");
    EXPECT_EQ(folders.state, "/home/ann/.local/state/nokthar");
    EXPECT_EQ(folders.cache, "/var/cache/ann/nokthar");
    EXPECT_EQ(folders.data, "/home/ann/.local/share/nokthar");
}

TEST(GameFoldersTest, WithoutAUsableHomeTheFoldersAreStillAbsolute) {
    // A relative HOME can't serve as a base, since the folders would then depend on where the game
    // was started.
    const GameFolders folders = FoldersOf({{"HOME", "relative"}});
    for (const fs::path& folder : {folders.config, folders.state, folders.cache, folders.data})
        EXPECT_TRUE(folder.is_absolute()) << folder;
}

// A file that can't be opened reads as an empty string, so comparing with a non-empty text also
// proves that the file is there.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so a read
    // right after sees the whole text. An existing file is overwritten.
    std::ofstream(file) << text;
}

// An install of the old layout: everything in the data folder.
class OldLayoutTest : public ::testing::Test {
protected:
    OldLayoutTest() {
        // The members are built before this body runs, so the temporary folder already exists
        // here. The four folders are separate, which gives each moved file a place different from
        // its old one.
        folders = {home.path() / "config", home.path() / "state", home.path() / "cache",
                   home.path() / "data"};
        Write(folders.data / "settings.json", R"({"analyticsBatchSize": 7})");
        Write(folders.data / "remote_config.json", R"({"price": 3})");
        Write(folders.data / "nokthar.log", "last run\n");
        Write(folders.data / "nokthar.db", "database");
        Write(folders.data / "nokthar.key", "key");
        Write(folders.data / "saved_games" / "slot.json", "{}");
        Write(folders.data / "analytics.jsonl", "{}\n");
    }

    testsupport::TemporaryDataDirectory home{"old-layout"};
    GameFolders folders;
};

TEST_F(OldLayoutTest, EachFileMovesToItsFolderAndTheDataStays) {
    // The three are the settings, the remote config and the log; the database, the key, the saved
    // game and the analytics stay behind.
    EXPECT_EQ(app::MoveOldLayout(folders).size(), 3u);
    EXPECT_EQ(Read(folders.config / "settings.json"), R"({"analyticsBatchSize": 7})");
    EXPECT_EQ(Read(folders.cache / "remote_config.json"), R"({"price": 3})");
    // The old log arrives under a numbered name, which leaves nokthar.log itself free in the state
    // folder.
    EXPECT_EQ(Read(folders.state / "nokthar.1.log"), "last run\n");
    EXPECT_FALSE(fs::exists(folders.data / "settings.json"));
    EXPECT_FALSE(fs::exists(folders.data / "remote_config.json"));
    EXPECT_FALSE(fs::exists(folders.data / "nokthar.log"));
    EXPECT_EQ(Read(folders.data / "nokthar.db"), "database");
    EXPECT_EQ(Read(folders.data / "nokthar.key"), "key");
    EXPECT_EQ(Read(folders.data / "saved_games" / "slot.json"), "{}");
    EXPECT_EQ(Read(folders.data / "analytics.jsonl"), "{}\n");
}

// Neither copy may be lost: the file in the new place keeps its text and the old one is not
// deleted.
TEST_F(OldLayoutTest, AFileWhoseNewPlaceIsTakenStaysWhereItIs) {
    Write(folders.config / "settings.json", "newer");
    app::MoveOldLayout(folders);
    EXPECT_EQ(Read(folders.config / "settings.json"), "newer");
    EXPECT_EQ(Read(folders.data / "settings.json"), R"({"analyticsBatchSize": 7})");
}

TEST_F(OldLayoutTest, TheMoveHappensOnce) {
    app::MoveOldLayout(folders);
    // A settings file the player puts into the data folder later is theirs: left alone.
    Write(folders.data / "settings.json", "later");
    // The first call already filled the settings' new place, so the second has nothing it may move
    // and reports an empty list.
    EXPECT_TRUE(app::MoveOldLayout(folders).empty());
    EXPECT_EQ(Read(folders.data / "settings.json"), "later");
    EXPECT_EQ(Read(folders.config / "settings.json"), R"({"analyticsBatchSize": 7})");
}

// Old and new places are the same folder here, so even the log must keep its name.
TEST_F(OldLayoutTest, OneFolderForEverythingMovesNothing) {
    EXPECT_TRUE(app::MoveOldLayout(GameFolders::InOne(folders.data)).empty());
    EXPECT_EQ(Read(folders.data / "settings.json"), R"({"analyticsBatchSize": 7})");
    EXPECT_EQ(Read(folders.data / "nokthar.log"), "last run\n");
}

TEST(ContentDirectoryTest, AnInstalledGameFindsShareBesideItsBinFolder) {
    testsupport::TemporaryDataDirectory prefix("content-search");
    fs::create_directories(prefix.path() / "bin");
    // The bin folder alone is not enough, so the later success must come from the share folder
    // made next.
    EXPECT_FALSE(app::FindContentDirectory(prefix.path() / "bin").found);
    fs::create_directories(prefix.path() / "share" / "nokthar" / "levels");
    fs::create_directories(prefix.path() / "share" / "nokthar" / "localization");
    const app::ContentSearch search = app::FindContentDirectory(prefix.path() / "bin");
    ASSERT_TRUE(search.found) << search.error;
    // The expected path is resolved as well, so symbolic links in the temporary folder's path
    // don't spoil the comparison.
    EXPECT_EQ(*search.found, fs::weakly_canonical(prefix.path() / "share" / "nokthar"));
}

TEST(ContentDirectoryTest, ABuildTreeFindsContentBesideTheProgram) {
    testsupport::TemporaryDataDirectory build("content-search");
    // A link to the real content spares the test a copy.
    fs::create_directory_symlink(testsupport::GameTestEnvironment::ContentDirectory(),
                                 build.path() / "content");
    const app::ContentSearch search = app::FindContentDirectory(build.path());
    ASSERT_TRUE(search.found) << search.error;
    EXPECT_TRUE(app::IsContentDirectory(*search.found));
}

TEST(ContentDirectoryTest, NothingFoundSaysWhereItLooked) {
    testsupport::TemporaryDataDirectory empty("content-search");
    const app::ContentSearch search = app::FindContentDirectory(empty.path() / "bin");
    EXPECT_FALSE(search.found);
    // The bin folder was never created, yet the message still has to name the share folder beside
    // it.
    EXPECT_NE(search.error.find((empty.path() / "share" / "nokthar").string()), std::string::npos);
}

}  // namespace
