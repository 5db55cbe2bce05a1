/*
 * Tests the plain preference store against a real database file in a temporary directory. A
 * session owns the database and hands out the store, so dropping the session and opening another
 * on the same directory shows what was really saved. Typed values go in through the setters and
 * come back through getters that take a default, which is picked so that a lost value differs from
 * a stored one. Some tests change or lock the file from outside while the session stays open.
 */
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/PreferencesSession.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::LogCapture;
using storage_test::TemporaryDirectory;
using Value = std::variant<int, float, std::string>;

class PrefsStoreTest : public ::testing::Test {
protected:
    void Reopen() {
        // The old session goes before the new one opens the same file. Assigning directly would
        // open the second while the first was still alive. A failed assertion here returns from
        // this helper only, not from the test that called it.
        session_.reset();
        session_ = engine::PreferencesSession::OpenFile(directory_.path());
        ASSERT_NE(session_, nullptr);
    }
    engine::PrefsStore& prefs() { return session_->prefs(); }
    std::filesystem::path databaseFile() const {
        return directory_.path() / engine::PreferencesDatabase::FileName();
    }

    // Declared before session_ because the session's initializer uses its path, and because
    // members are destroyed in reverse order, which ends the session first.
    TemporaryDirectory directory_;
    std::unique_ptr<engine::PreferencesSession> session_ =
        engine::PreferencesSession::OpenFile(directory_.path());
};

struct RoundTripCase {
    std::string key;
    Value value;
};

const std::vector<RoundTripCase>& RoundTripCases() {
    // The keys are distinct, so the cases can sit in one database together. The text with a nul
    // passes its length, 6 + 1 + 5 = 12, because building it from the literal alone would stop at
    // "before".
    static const std::vector<RoundTripCase> cases = {
        {"PLAY_COUNTER", 0},
        {"LAST_TIME_RATE_ME_ASKED", -1735689600},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"musicVolume", 0.5f},
        {"MANSION_CASUAL_TIME", 9999.0f},
        {"negative float", -123.456f},
        {"float max", std::numeric_limits<float>::max()},
        {"smallest float", std::numeric_limits<float>::denorm_min()},
        {"infinite float", std::numeric_limits<float>::infinity()},
        {"LAST_TIME_PLAY", std::string()},
        {"unicode text", std::string("Καλημέρα, 夜の学校 🎃")},
        {"text with a nul", std::string("before\0after", 12)},
        {"long text", std::string(100000, 'x')},
        {"sql in the value", std::string("'); DROP TABLE prefs; --")},
        {"", std::string("the empty key")},
        {"ключ 🔑", 7},
        {"key with 'quotes' and \"more\"", 8},
    };
    return cases;
}

void Set(engine::PrefsStore& prefs, const RoundTripCase& entry) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The branches not taken are discarded at compile time for each type. With a plain if,
            // passing a string to SetInt would have to compile too.
            if constexpr (std::is_same_v<T, int>)
                EXPECT_TRUE(prefs.SetInt(entry.key, value));
            else if constexpr (std::is_same_v<T, float>)
                EXPECT_TRUE(prefs.SetFloat(entry.key, value));
            else
                EXPECT_TRUE(prefs.SetString(entry.key, value));
        },
        entry.value);
}

void ExpectStored(engine::PrefsStore& prefs, const RoundTripCase& entry) {
    SCOPED_TRACE("key \"" + entry.key + "\"");
    EXPECT_TRUE(prefs.HasKey(entry.key));
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // None of the cases holds 12345 or "default", so a getter that falls back to its
            // default fails the comparison.
            if constexpr (std::is_same_v<T, int>)
                EXPECT_EQ(prefs.GetInt(entry.key, 12345), value);
            else if constexpr (std::is_same_v<T, float>)
                EXPECT_EQ(prefs.GetFloat(entry.key, 12345.0f), value);
            else
                EXPECT_EQ(prefs.GetString(entry.key, "default"), value);
        },
        entry.value);
}

TEST_F(PrefsStoreTest, EveryTypeRoundTripsAndSurvivesReopening) {
    for (const auto& entry : RoundTripCases())
        Set(prefs(), entry);
    // Reading starts after the last write, so a write that damages another key's value is noticed
    // as well.
    for (const auto& entry : RoundTripCases())
        ExpectStored(prefs(), entry);

    Reopen();
    for (const auto& entry : RoundTripCases())
        ExpectStored(prefs(), entry);
}

TEST_F(PrefsStoreTest, NanFloatReadsBackAsNan) {
    // NaN never equals itself, so it cannot be one of the shared cases, which compare with
    // EXPECT_EQ. It needs isnan, and the default of 0.5 would reveal a lost value.
    ASSERT_TRUE(prefs().SetFloat("brightness", std::numeric_limits<float>::quiet_NaN()));
    Reopen();
    EXPECT_TRUE(prefs().HasKey("brightness"));
    EXPECT_TRUE(std::isnan(prefs().GetFloat("brightness", 0.5f)));
}

TEST_F(PrefsStoreTest, OverwritingKeepsOnlyTheLastValue) {
    ASSERT_TRUE(prefs().SetInt("STREAK", 1));
    ASSERT_TRUE(prefs().SetInt("STREAK", 2));
    EXPECT_EQ(prefs().GetInt("STREAK"), 2);
    Reopen();
    EXPECT_EQ(prefs().GetInt("STREAK"), 2);
}

TEST_F(PrefsStoreTest, MissingKeysGiveTheCallersDefault) {
    EXPECT_FALSE(prefs().HasKey("sensitivity"));
    EXPECT_EQ(prefs().GetInt("PLAY_COUNTER", 3), 3);
    // Without a default argument a missing key gives 0, 0.0f or an empty string, depending on the
    // getter.
    EXPECT_EQ(prefs().GetInt("PLAY_COUNTER"), 0);
    EXPECT_EQ(prefs().GetFloat("sensitivity", 5.0f), 5.0f);
    EXPECT_EQ(prefs().GetFloat("sensitivity"), 0.0f);
    EXPECT_EQ(prefs().GetString("LAST_TIME_PLAY", "never"), "never");
    EXPECT_EQ(prefs().GetString("LAST_TIME_PLAY"), "");
}

// A key keeps the type it was written with; reading it as another type gives the default.
TEST_F(PrefsStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(prefs().SetFloat("sensitivity", 5.5f));
    ASSERT_TRUE(prefs().SetInt("STREAK", 3));
    ASSERT_TRUE(prefs().SetString("LAST_TIME_PLAY", "12"));

    EXPECT_EQ(prefs().GetInt("sensitivity", -1), -1);
    EXPECT_EQ(prefs().GetString("sensitivity", "none"), "none");
    EXPECT_EQ(prefs().GetFloat("STREAK", -1.0f), -1.0f);
    EXPECT_EQ(prefs().GetString("STREAK", "none"), "none");
    // Text that looks like a number is not converted: the stored "12" gives -1 here, not 12.
    EXPECT_EQ(prefs().GetInt("LAST_TIME_PLAY", -1), -1);
    EXPECT_EQ(prefs().GetFloat("LAST_TIME_PLAY", -1.0f), -1.0f);
    // HasKey ignores the type, so a key can exist while a getter of another type returns its
    // default.
    EXPECT_TRUE(prefs().HasKey("sensitivity"));

    // Writing another type replaces the type as well as the value.
    ASSERT_TRUE(prefs().SetInt("sensitivity", 4));
    EXPECT_EQ(prefs().GetInt("sensitivity", -1), 4);
    EXPECT_EQ(prefs().GetFloat("sensitivity", -1.0f), -1.0f);
}

TEST_F(PrefsStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEveryKey) {
    ASSERT_TRUE(prefs().SetInt("STREAK", 4));
    ASSERT_TRUE(prefs().SetFloat("musicVolume", 0.25f));
    ASSERT_TRUE(prefs().SetString("LAST_TIME_PLAY", "2026-10-31"));

    EXPECT_TRUE(prefs().DeleteKey("STREAK"));
    // Deleting an absent key counts as success, so the result does not tell whether anything was
    // removed.
    EXPECT_TRUE(prefs().DeleteKey("never stored"));
    EXPECT_FALSE(prefs().HasKey("STREAK"));
    EXPECT_EQ(prefs().GetInt("STREAK", 1), 1);
    EXPECT_EQ(prefs().GetFloat("musicVolume", 1.0f), 0.25f);

    EXPECT_TRUE(prefs().DeleteAll());
    EXPECT_FALSE(prefs().HasKey("musicVolume"));
    EXPECT_FALSE(prefs().HasKey("LAST_TIME_PLAY"));
    Reopen();
    EXPECT_FALSE(prefs().HasKey("musicVolume"));
    // The emptied store must still accept new values.
    EXPECT_TRUE(prefs().SetInt("STREAK", 5));
    EXPECT_EQ(prefs().GetInt("STREAK"), 5);
}

// A value typed in by hand with the sqlite3 tool must not crash the game or be misread.
TEST_F(PrefsStoreTest, HandEditedValueOfTheWrongKindGivesTheDefault) {
    ASSERT_TRUE(prefs().SetInt("STREAK", 3));
    ASSERT_TRUE(prefs().SetInt("LAST_WIN_DAY", 3));
    // The edit happens while the session is open, so the getters have to see the file's present
    // contents. 99999999999 is above the int maximum of 2147483647; cut down to 32 bits it would
    // read as 1215752191, a believable but wrong number, where the default is wanted.
    storage_test::RawSql(databaseFile(),
                         "UPDATE prefs SET value = 'three' WHERE key = 'STREAK';"
                         "UPDATE prefs SET value = 99999999999 WHERE key = 'LAST_WIN_DAY';");
    LogCapture log;
    EXPECT_EQ(prefs().GetInt("STREAK", 1), 1);
    EXPECT_EQ(prefs().GetInt("LAST_WIN_DAY", 0), 0);
    EXPECT_EQ(log.LinesAt("warning").size(), 2u);
}

// Another process holding the write lock past the busy time-out: the write must say it failed
// and leave the old value, not pretend it stored the new one.
TEST_F(PrefsStoreTest, WriteThatCannotGetTheLockReportsFailure) {
    ASSERT_TRUE(prefs().SetInt("PLAY_COUNTER", 1));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, while a plain BEGIN would wait for the first
    // write and leave the store free to succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    EXPECT_FALSE(prefs().SetInt("PLAY_COUNTER", 2));
    EXPECT_NE(log.Text().find("PLAY_COUNTER"), std::string::npos);
    // Reading still works while the other connection holds the write lock.
    EXPECT_EQ(prefs().GetInt("PLAY_COUNTER"), 1);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The same store writes again once the lock is released, so the failure leaves no lasting
    // state behind.
    EXPECT_TRUE(prefs().SetInt("PLAY_COUNTER", 2));
    EXPECT_EQ(prefs().GetInt("PLAY_COUNTER"), 2);
}

}  // namespace
