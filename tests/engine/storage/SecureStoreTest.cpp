/*
 * Tests the store for values that must not be changed by hand. Each row of secure_prefs holds a
 * type, a value and a mac, and the mac depends on a key kept in a separate file beside the
 * database. A row whose mac does not fit reads as missing, with a warning that names the row's
 * key. Tests store some progress, alter the database or the key file with raw SQL or file
 * operations, and read again through the same session or a new one. The key file has to travel
 * with the database for old values to stay readable.
 */
#include <sys/stat.h>

#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <sodium.h>

#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/PreferencesSession.h"
#include "engine/storage/SecureKeyFile.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::LogCapture;
using storage_test::RawSql;
using storage_test::TemporaryDirectory;

class SecureStoreTest : public ::testing::Test {
protected:
    void Reopen() {
        // Ending the old session first makes the new one load both the database and the key file
        // afresh, which the damaged key test relies on.
        session_.reset();
        session_ = engine::PreferencesSession::OpenFile(directory_.path());
        ASSERT_NE(session_, nullptr);
    }
    engine::SecureStore& secure() { return session_->secure(); }
    std::filesystem::path databaseFile() const {
        return directory_.path() / engine::PreferencesDatabase::FileName();
    }
    std::filesystem::path keyFile() const {
        return directory_.path() / engine::SecureKeyFile::FileName();
    }
    // The wallet and a few unlocks, as a player who has played a while has them.
    void StoreProgress() {
        // The tamper cases depend on these values. ENEMY_CHARLIE is 1 and HOSPITAL_LEVEL is 0, so
        // copying the first row over the second would be a real gain if it were accepted.
        ASSERT_TRUE(secure().SetInt("COINS", 1250));
        ASSERT_TRUE(secure().SetInt("ENEMY_CHARLIE", 1));
        ASSERT_TRUE(secure().SetInt("HOSPITAL_LEVEL", 0));
        ASSERT_TRUE(secure().SetString("NEXT_VIDEO", "2026-10-31 18:00"));
    }

    TemporaryDirectory directory_;
    std::unique_ptr<engine::PreferencesSession> session_ =
        engine::PreferencesSession::OpenFile(directory_.path());
};

TEST_F(SecureStoreTest, IntsAndStringsRoundTripAndSurviveReopening) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"COINS", 0},
        {"PLAYING_FIRST_TIME", 1},
        {"negative", -42},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
    };
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"NEXT_VIDEO", "2026-10-31 18:00"},
        {"empty", ""},
        {"unicode", "夜の学校 🎃 Ünïcödé"},
        {"with a nul", std::string("a\0b", 3)},
    };
    for (const auto& [key, value] : ints)
        ASSERT_TRUE(secure().SetInt(key, value));
    for (const auto& [key, value] : strings)
        ASSERT_TRUE(secure().SetString(key, value));

    // The first pass reads from the session that wrote the values. The Reopen at its end makes the
    // second pass read what was saved.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same session" : "after reopening");
        for (const auto& [key, value] : ints) {
            EXPECT_TRUE(secure().HasKey(key)) << key;
            EXPECT_EQ(secure().GetInt(key, 777), value) << key;
        }
        for (const auto& [key, value] : strings)
            EXPECT_EQ(secure().GetString(key, "default"), value) << key;
        Reopen();
    }
}

TEST_F(SecureStoreTest, MissingDeletedAndOtherTypeKeysGiveTheDefault) {
    EXPECT_FALSE(secure().HasKey("COINS"));
    EXPECT_EQ(secure().GetInt("COINS", 10), 10);
    EXPECT_EQ(secure().GetString("NEXT_VIDEO", "none"), "none");

    StoreProgress();
    // Asking for the wrong type gives the default even though the row itself is sound.
    EXPECT_EQ(secure().GetString("COINS", "none"), "none");
    EXPECT_EQ(secure().GetInt("NEXT_VIDEO", -1), -1);

    EXPECT_TRUE(secure().DeleteKey("COINS"));
    EXPECT_FALSE(secure().HasKey("COINS"));
    EXPECT_EQ(secure().GetInt("COINS", 10), 10);
    EXPECT_EQ(secure().GetInt("ENEMY_CHARLIE"), 1);
}

// One edit by hand: the SQL that makes it and the single key that must then read as missing. The
// name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct TamperCase {
    const char* name;
    const char* tamperedKey;
    const char* sql;
};

class SecureStoreTamperTest : public SecureStoreTest,
                              public ::testing::WithParamInterface<TamperCase> {};

// Whatever is changed by hand, the changed key reads as missing, the others stay good, and one
// warning names the key without giving away any value.
TEST_P(SecureStoreTamperTest, TamperedValueReadsAsMissingAndIsLoggedOnce) {
    StoreProgress();
    RawSql(databaseFile(), GetParam().sql);
    const std::string key = GetParam().tamperedKey;

    LogCapture log;
    // HasKey has to check the row and not merely find it, since the row does exist in these cases.
    // Together with the two getters below, the bad row is met three times but may be reported
    // once.
    EXPECT_FALSE(secure().HasKey(key));
    EXPECT_EQ(secure().GetInt(key, -7), -7);
    EXPECT_EQ(secure().GetString(key, "gone"), "gone");

    const auto warnings = log.LinesAt("warning");
    ASSERT_EQ(warnings.size(), 1u) << log.Text();
    EXPECT_NE(warnings[0].find("\"" + key + "\""), std::string::npos) << warnings[0];
    // The first number is the stored amount, the second the forged one, and the date belongs to
    // NEXT_VIDEO. Neither old nor altered contents may reach the log.
    for (const char* value : {"1250", "999999", "2026-10-31"})
        EXPECT_EQ(warnings[0].find(value), std::string::npos) << warnings[0];

    for (const char* untouched : {"COINS", "ENEMY_CHARLIE", "NEXT_VIDEO"}) {
        if (key != untouched) {
            EXPECT_TRUE(secure().HasKey(untouched)) << untouched;
        }
    }

    // The game writing the key again makes it sound.
    ASSERT_TRUE(secure().SetInt(key, 5));
    // The write replaces the whole row, type included: it also works for NEXT_VIDEO, which held
    // text, and for WITCH, which the store had never written.
    EXPECT_EQ(secure().GetInt(key, -7), 5);
}

// Each case breaks a different part of the check. The copied and renamed rows carry a mac that is
// right for ENEMY_CHARLIE, so they fail only if the mac also covers the key's name. Retyping 1250
// as a string keeps its digits, so the type must count too. The zeroed mac has the right length
// but wrong bytes, and the shortened one has right bytes but only 16 of them, so a matching
// beginning is not enough.
INSTANTIATE_TEST_SUITE_P(
    HandEdits, SecureStoreTamperTest,
    ::testing::Values(
        TamperCase{"RaisedCoins", "COINS",
                   "UPDATE secure_prefs SET value = 999999 WHERE key = 'COINS'"},
        TamperCase{"UnlockCopiedFromAnotherKey", "HOSPITAL_LEVEL",
                   "UPDATE secure_prefs SET (type, value, mac) = (SELECT type, value, mac FROM "
                   "secure_prefs WHERE key = 'ENEMY_CHARLIE') WHERE key = 'HOSPITAL_LEVEL'"},
        TamperCase{"RowRenamedToAnotherKey", "HOSPITAL_LEVEL",
                   "DELETE FROM secure_prefs WHERE key = 'HOSPITAL_LEVEL';"
                   "INSERT INTO secure_prefs SELECT 'HOSPITAL_LEVEL', type, value, mac FROM "
                   "secure_prefs WHERE key = 'ENEMY_CHARLIE'"},
        TamperCase{"IntRetypedAsString", "COINS",
                   "UPDATE secure_prefs SET type = 'string', value = '1250' WHERE key = 'COINS'"},
        TamperCase{"IntStoredAsText", "COINS",
                   "UPDATE secure_prefs SET value = '1250' WHERE key = 'COINS'"},
        TamperCase{"MacReplaced", "NEXT_VIDEO",
                   "UPDATE secure_prefs SET mac = zeroblob(32) WHERE key = 'NEXT_VIDEO'"},
        TamperCase{"MacShortened", "ENEMY_CHARLIE",
                   "UPDATE secure_prefs SET mac = substr(mac, 1, 16) WHERE key = 'ENEMY_CHARLIE'"},
        TamperCase{"NewRowWithoutTheKey", "WITCH",
                   "INSERT INTO secure_prefs VALUES ('WITCH', 'int', 1, randomblob(32))"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecureStoreTest, WarningIsRepeatedOnlyAfterTheKeyIsWrittenAndTamperedAgain) {
    StoreProgress();
    RawSql(databaseFile(), "UPDATE secure_prefs SET value = 999999 WHERE key = 'COINS'");
    LogCapture log;
    // A game may read the same key many times over, so five reads of one bad row must give one
    // warning, not five.
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(secure().GetInt("COINS"), 0);
    EXPECT_EQ(log.LinesAt("warning").size(), 1u);

    ASSERT_TRUE(secure().SetInt("COINS", 10));
    RawSql(databaseFile(), "UPDATE secure_prefs SET value = 999999 WHERE key = 'COINS'");
    EXPECT_EQ(secure().GetInt("COINS"), 0);
    // Writing the key cleared the memory of the first warning, so the second tampering is reported
    // and the count goes from 1 to 2.
    EXPECT_EQ(log.LinesAt("warning").size(), 2u);
}

// The database of one install brought into another, whose key file differs.
TEST_F(SecureStoreTest, DatabaseFromAnotherInstallIsRejected) {
    StoreProgress();
    // The session ends before the copy, so its connection is closed while the database file is
    // being read.
    session_.reset();

    TemporaryDirectory otherInstall;
    auto other = engine::PreferencesSession::OpenFile(otherInstall.path());
    ASSERT_NE(other, nullptr);
    // This gives the other install a key and a database of its own. The copy below then replaces
    // the database but leaves that key file in place.
    ASSERT_TRUE(other->secure().SetInt("COINS", 5));
    other.reset();
    std::filesystem::copy_file(databaseFile(),
                               otherInstall.path() / engine::PreferencesDatabase::FileName(),
                               std::filesystem::copy_options::overwrite_existing);

    LogCapture log;
    other = engine::PreferencesSession::OpenFile(otherInstall.path());
    ASSERT_NE(other, nullptr);
    for (const char* key : {"COINS", "ENEMY_CHARLIE", "HOSPITAL_LEVEL", "NEXT_VIDEO"}) {
        EXPECT_FALSE(other->secure().HasKey(key)) << key;
        EXPECT_NE(log.Text().find(std::string("\"") + key + "\""), std::string::npos) << key;
    }
    // The result is neither 5, which the copy overwrote, nor 1250, whose mac was made with the
    // first install's key.
    EXPECT_EQ(other->secure().GetInt("COINS", 0), 0);
}

// A whole data directory moved (a backup restored) keeps its values: the key goes with them.
TEST_F(SecureStoreTest, WholeDataDirectoryMovedKeepsItsValues) {
    StoreProgress();
    session_.reset();
    TemporaryDirectory restored;
    // The recursive copy takes the key file along with the database, which is what keeps the macs
    // valid in the new place.
    std::filesystem::copy(directory_.path(), restored.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    auto moved = engine::PreferencesSession::OpenFile(restored.path());
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->secure().GetInt("COINS"), 1250);
    EXPECT_EQ(moved->secure().GetString("NEXT_VIDEO"), "2026-10-31 18:00");
}

TEST_F(SecureStoreTest, KeyFileIsPrivateAndNeverLogged) {
    // Capturing starts before Reopen so that messages written while the key file is loaded are
    // searched too.
    LogCapture log;
    Reopen();
    StoreProgress();
    struct stat info {};
    ASSERT_EQ(::stat(keyFile().c_str(), &info), 0);
    // The mask removes the file type bits from st_mode, leaving the permissions: 0600 lets the
    // owner read and write, and nobody else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string key = storage_test::ReadFile(keyFile());
    ASSERT_EQ(key.size(), 32u);

    // sodium_bin2hex writes two digits per byte and a closing nul, 2 * 32 + 1 = 65. The later
    // resize to 64 drops the nul, which would otherwise be part of the searched text and keep it
    // from matching a logged key.
    std::string hex(65, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(key.data()),
                   key.size());
    hex.resize(64);
    const std::string logged = log.Text();
    EXPECT_EQ(logged.find(hex), std::string::npos);
    EXPECT_EQ(logged.find(key), std::string::npos);
    // Nor is the key in the database beside it.
    EXPECT_EQ(storage_test::ReadFile(databaseFile()).find(key), std::string::npos);
}

TEST_F(SecureStoreTest, DamagedKeyFileIsMovedAsideAndOldValuesReadAsMissing) {
    StoreProgress();
    session_.reset();
    // Nine bytes instead of 32, so the length alone shows that this is no key. The session is
    // already closed, so the next one meets the damaged file when it opens.
    storage_test::WriteFile(keyFile(), "not a key");

    LogCapture log;
    Reopen();
    EXPECT_FALSE(secure().HasKey("COINS"));
    // The name goes on after this prefix, so the file is looked up by how its name starts.
    const auto aside = storage_test::FilesStartingWith(
        directory_.path(), engine::SecureKeyFile::FileName() + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(storage_test::ReadFile(aside[0]), "not a key");
    EXPECT_NE(log.Text().find("9 bytes"), std::string::npos) << log.Text();
    // A new key of full size has taken the old place. COINS was stored under the lost key, which
    // is why it reads as missing above.
    EXPECT_EQ(storage_test::ReadFile(keyFile()).size(), 32u);

    ASSERT_TRUE(secure().SetInt("COINS", 3));
    // The second reopening shows that the new key is kept: a key made anew at each start would
    // lose the 3 just written.
    Reopen();
    EXPECT_EQ(secure().GetInt("COINS"), 3);
}

}  // namespace
