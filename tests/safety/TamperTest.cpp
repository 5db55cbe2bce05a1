#include <sys/wait.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/SecurePreferences.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/safety/ChildProcess.h"

namespace {

using storage_test::LogCapture;
using storage_test::TemporaryDirectory;

// A wallet and unlocks as a player who has played a while has them.
void StoreProgress() {
    engine::SecurePreferences::SetInt("COINS", 1250);
    engine::SecurePreferences::SetInt("ENEMY_CHARLIE", 1);
    engine::SecurePreferences::SetInt("HOSPITAL_LEVEL", 0);
    engine::SecurePreferences::SetInt("PLAYING_FIRST_TIME", 0);
    engine::SecurePreferences::SetString("NEXT_VIDEO", "2026-10-31 18:00");
}

// What a player does with the sqlite3 tool while the game is closed. The statement is one
// argument of the tool, never pasted into a shell line.
void EditWithSqliteTool(const std::filesystem::path& database, const std::string& sql) {
    safety::ChildProcess tool({"sqlite3", database.string(), sql});
    const std::string printed = tool.ReadAll();
    const int status = tool.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "sqlite3 failed on: " << sql << "\n"
        << printed;
}

int WarningsNaming(const LogCapture& log, const std::string& key) {
    int count = 0;
    for (const std::string& line : log.LinesAt("warning"))
        count += line.find("\"" + key + "\"") != std::string::npos &&
                 line.find("integrity check") != std::string::npos;
    return count;
}

class TamperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Preferences::Open(install_.path()));
        StoreProgress();
        engine::Preferences::Close();
    }
    void TearDown() override { engine::Preferences::Close(); }

    std::filesystem::path database() const {
        return install_.path() / engine::PreferencesDatabase::FileName();
    }

    TemporaryDirectory install_;
};

struct HandEdit {
    const char* what;
    const char* key;  ///< the key that must read as missing afterwards
    std::string sql;
};

// Each edit is checked on its own fresh install: the edited key reads as its default, a warning
// names it, and the keys nobody touched keep their values.
TEST_F(TamperTest, HandEditsWithTheSqliteToolAreDetectedEveryTime) {
    const std::vector<HandEdit> edits = {
        {"coins raised by one", "COINS",
         "UPDATE secure_prefs SET value = 1251 WHERE key = 'COINS'"},
        {"coins raised a lot", "COINS",
         "UPDATE secure_prefs SET value = 999999 WHERE key = 'COINS'"},
        {"coins at the int limit", "COINS",
         "UPDATE secure_prefs SET value = 2147483647 WHERE key = 'COINS'"},
        {"coins as text", "COINS", "UPDATE secure_prefs SET value = '1250' WHERE key = 'COINS'"},
        {"coins as a real number", "COINS",
         "UPDATE secure_prefs SET value = 1250.0 WHERE key = 'COINS'"},
        {"unlock flag switched on", "HOSPITAL_LEVEL",
         "UPDATE secure_prefs SET value = 1 WHERE key = 'HOSPITAL_LEVEL'"},
        {"first-run flag switched back", "PLAYING_FIRST_TIME",
         "UPDATE secure_prefs SET value = 1 WHERE key = 'PLAYING_FIRST_TIME'"},
        {"unlock copied from another key", "HOSPITAL_LEVEL",
         "UPDATE secure_prefs SET (type, value, mac) = (SELECT type, value, mac FROM secure_prefs "
         "WHERE key = 'ENEMY_CHARLIE') WHERE key = 'HOSPITAL_LEVEL'"},
        {"unlock copied to a new key", "WITCH",
         "INSERT INTO secure_prefs SELECT 'WITCH', type, value, mac FROM secure_prefs WHERE key "
         "= 'ENEMY_CHARLIE'"},
        {"coins copied over an unlock", "ENEMY_CHARLIE",
         "UPDATE secure_prefs SET (type, value, mac) = (SELECT type, value, mac FROM secure_prefs "
         "WHERE key = 'COINS') WHERE key = 'ENEMY_CHARLIE'"},
        {"unlock added with a made-up check", "DOG",
         "INSERT INTO secure_prefs VALUES ('DOG', 'int', 1, randomblob(32))"},
        {"video date moved", "NEXT_VIDEO",
         "UPDATE secure_prefs SET value = '2020-01-01 00:00' WHERE key = 'NEXT_VIDEO'"},
    };
    const std::vector<std::pair<std::string, int>> untouchedInts = {
        {"COINS", 1250}, {"ENEMY_CHARLIE", 1}, {"HOSPITAL_LEVEL", 0}, {"PLAYING_FIRST_TIME", 0}};

    for (const HandEdit& edit : edits) {
        SCOPED_TRACE(edit.what);
        TemporaryDirectory install;
        ASSERT_TRUE(engine::Preferences::Open(install.path()));
        StoreProgress();
        engine::Preferences::Close();
        EditWithSqliteTool(install.path() / engine::PreferencesDatabase::FileName(), edit.sql);

        LogCapture log;
        ASSERT_TRUE(engine::Preferences::Open(install.path()));
        EXPECT_FALSE(engine::SecurePreferences::HasKey(edit.key));
        EXPECT_EQ(engine::SecurePreferences::GetInt(edit.key, -7), -7);
        EXPECT_EQ(engine::SecurePreferences::GetString(edit.key, "gone"), "gone");
        EXPECT_EQ(WarningsNaming(log, edit.key), 1) << log.Text();
        for (const auto& [key, value] : untouchedInts) {
            if (key != edit.key) {
                EXPECT_EQ(engine::SecurePreferences::GetInt(key, -7), value) << key;
            }
        }
        engine::Preferences::Close();
    }
}

// The database of a rich install dropped over a poor one: the key file stays, so nothing of the
// foreign file is believed, not even values that happen to match.
TEST_F(TamperTest, DatabaseFromAnotherInstallIsDetectedForEveryKey) {
    TemporaryDirectory richInstall;
    ASSERT_TRUE(engine::Preferences::Open(richInstall.path()));
    StoreProgress();
    engine::SecurePreferences::SetInt("COINS", 99999);
    for (const char* unlock : {"HOSPITAL_LEVEL", "SCHOOL_LEVEL", "DOG", "WITCH"})
        engine::SecurePreferences::SetInt(unlock, 1);
    engine::Preferences::Close();

    std::filesystem::copy_file(richInstall.path() / engine::PreferencesDatabase::FileName(),
                               database(), std::filesystem::copy_options::overwrite_existing);

    LogCapture log;
    ASSERT_TRUE(engine::Preferences::Open(install_.path()));
    for (const char* key : {"COINS", "ENEMY_CHARLIE", "HOSPITAL_LEVEL", "SCHOOL_LEVEL", "DOG",
                            "WITCH", "PLAYING_FIRST_TIME", "NEXT_VIDEO"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(engine::SecurePreferences::HasKey(key));
        EXPECT_EQ(engine::SecurePreferences::GetInt(key, -7), -7);
        EXPECT_EQ(WarningsNaming(log, key), 1) << log.Text();
    }
    // The game writing again makes a value sound on this install.
    engine::SecurePreferences::SetInt("COINS", 3);
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS", -7), 3);
}

// The check is on the value, not on the file: an edit while the game has the database open is
// caught at the next read as well.
TEST_F(TamperTest, EditWhileTheGameIsRunningIsDetectedAtTheNextRead) {
    ASSERT_TRUE(engine::Preferences::Open(install_.path()));
    ASSERT_EQ(engine::SecurePreferences::GetInt("COINS"), 1250);
    EditWithSqliteTool(database(), "UPDATE secure_prefs SET value = 5000 WHERE key = 'COINS'");
    LogCapture log;
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS", 0), 0);
    EXPECT_EQ(WarningsNaming(log, "COINS"), 1) << log.Text();
}

}  // namespace
