/*
 * Opens preference databases in temporary directories, some of them damaged, locked or impossible
 * to create, and checks the files, the log and the values that result. A test prepares the
 * directory with raw bytes or its own SQLite connection, opens it through the engine and then
 * looks at what is there. Damaged files are expected under a new name with a fresh database in
 * their place, while a lock or an unusable directory gives no database and moves nothing. A
 * LogCapture has to exist before the open whose messages are checked.
 */
#include <sqlite3.h>

#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/PreferencesSession.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::FilesStartingWith;
using storage_test::LogCapture;
using storage_test::RawSql;
using storage_test::ReadFile;
using storage_test::TemporaryDirectory;
using storage_test::WriteFile;

// Takes the file name from the engine, so the tests prepare and inspect the very file that it
// opens.
std::filesystem::path DatabaseIn(const std::filesystem::path& directory) {
    return directory / engine::PreferencesDatabase::FileName();
}

std::string Pragma(const std::filesystem::path& database, const std::string& name) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(handle, ("PRAGMA " + name).c_str(), -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return value;
}

// A real database with enough values to span several pages, closed cleanly.
void MakeRealDatabase(const std::filesystem::path& directory) {
    // The session is local and closes on return, so callers can cut or edit the file with nobody
    // holding it.
    auto session = engine::PreferencesSession::OpenFile(directory);
    ASSERT_NE(session, nullptr);
    // 60 values of 300 bytes make 18000 bytes, more than four pages of 4096, so cutting the file
    // in half is certain to lose content.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(
            session->prefs().SetString("journal_" + std::to_string(i), std::string(300, 'j')));
    ASSERT_TRUE(session->prefs().SetInt("PLAY_COUNTER", 12));
}

TEST(PreferencesDatabaseTest, NewDatabaseIsMarkedAsOursAndLogsAhead) {
    TemporaryDirectory directory;
    // Neither of the two directories exists yet, so opening has to create both.
    const auto dataDirectory = directory.path() / "missing" / "nokthar";
    auto session = engine::PreferencesSession::OpenFile(dataDirectory);
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(session->database().inMemory());
    const auto file = DatabaseIn(dataDirectory);
    EXPECT_EQ(session->database().file(), file);
    // This id, the version and the WAL mode are stored in the file itself, which is why a second
    // connection can read them.
    EXPECT_EQ(Pragma(file, "application_id"),
              std::to_string(engine::PreferencesDatabase::kApplicationId));
    EXPECT_EQ(Pragma(file, "user_version"),
              std::to_string(engine::PreferencesDatabase::kSchemaVersion));
    EXPECT_EQ(Pragma(file, "journal_mode"), "wal");
    // Unlike those, synchronous belongs to a connection and is not stored, so it has to be asked
    // on the session's own handle.
    sqlite3_stmt* synchronous = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(session->database().handle(), "PRAGMA synchronous", -1,
                                 &synchronous, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(synchronous), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(synchronous, 0), 2) << "every commit synced (FULL)";
    sqlite3_finalize(synchronous);
    // The prefix ends in a dot, so the -wal and -shm files that SQLite keeps beside an open
    // database do not match.
    EXPECT_TRUE(
        FilesStartingWith(dataDirectory, engine::PreferencesDatabase::FileName() + ".").empty())
        << "no temporary or damaged file is left behind";
}

// One way to spoil a database. damage is given the directory, not the file, so it can first build
// a real database there. name becomes part of the test's name and must be unique, with only
// letters, digits or underscores.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path& directory)> damage;
    const char* reason;  // part of the logged explanation
};

class DamagedDatabaseTest : public ::testing::TestWithParam<DamageCase> {};

// The damaged file is kept byte for byte under a new name, the error says what and where, and
// the game carries on from defaults in a fresh database that lasts.
TEST_P(DamagedDatabaseTest, IsMovedAsideAndAFreshDatabaseStartsFromDefaults) {
    TemporaryDirectory directory;
    const auto file = DatabaseIn(directory.path());
    GetParam().damage(directory.path());
    // Read before the open, which renames the file.
    const std::string damagedBytes = ReadFile(file);

    // Starts after the damage is done, so that nothing logged by a session used to prepare the
    // file counts towards the single error expected below.
    LogCapture log;
    auto session = engine::PreferencesSession::OpenFile(directory.path());
    ASSERT_NE(session, nullptr) << log.Text();
    EXPECT_FALSE(session->database().inMemory());
    EXPECT_FALSE(session->prefs().HasKey("PLAY_COUNTER"));
    EXPECT_EQ(session->prefs().GetInt("PLAY_COUNTER", 0), 0);

    const auto aside =
        FilesStartingWith(directory.path(), engine::PreferencesDatabase::FileName() + ".damaged-");
    // A log beside the database would be moved too and make two files, so exactly one also shows
    // that the prepared files had no log left.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damagedBytes);
    const auto errors = log.LinesAt("error");
    ASSERT_EQ(errors.size(), 1u) << log.Text();
    // One line has to carry the original path, the new path and the cause, so that a player's file
    // can be found from the log alone.
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];

    ASSERT_TRUE(session->prefs().SetInt("PLAY_COUNTER", 1));
    ASSERT_TRUE(session->secure().SetInt("COINS", 30));
    // Closed first: in a plain assignment the new session would open while the old one still held
    // the file.
    session.reset();
    session = engine::PreferencesSession::OpenFile(directory.path());
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->prefs().GetInt("PLAY_COUNTER"), 1);
    EXPECT_EQ(session->secure().GetInt("COINS"), 30);
    // Still one file: the second open must accept the fresh database and not move it aside as
    // well.
    EXPECT_EQ(
        FilesStartingWith(directory.path(), engine::PreferencesDatabase::FileName() + ".damaged-")
            .size(),
        1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDatabaseTest,
    ::testing::Values(DamageCase{"RandomBytes",
                                 [](const std::filesystem::path& directory) {
                                     // The fixed seed gives the same bytes on each run, so a
                                     // failure can be repeated.
                                     std::mt19937 random(7);
                                     std::string bytes(8192, '\0');
                                     for (char& byte : bytes)
                                         byte = static_cast<char>(random());
                                     WriteFile(DatabaseIn(directory), bytes);
                                 },
                                 "not a database"},
                      DamageCase{"EmptyFile",
                                 [](const std::filesystem::path& directory) {
                                     // SQLite itself takes a file of zero bytes for a new database
                                     // without complaint, so this case rests on a check made by
                                     // the engine.
                                     WriteFile(DatabaseIn(directory), "");
                                 },
                                 "empty"},
                      DamageCase{"PlainText",
                                 [](const std::filesystem::path& directory) {
                                     WriteFile(DatabaseIn(directory),
                                               "musicVolume=1\nsensitivity=5\n");
                                 },
                                 "not a database"},
                      DamageCase{"TruncatedRealFile",
                                 [](const std::filesystem::path& directory) {
                                     MakeRealDatabase(directory);
                                     const auto file = DatabaseIn(directory);
                                     // The first half keeps the SQLite header, so the file still
                                     // passes for a database and the loss shows only when its
                                     // content is checked.
                                     std::filesystem::resize_file(
                                         file, std::filesystem::file_size(file) / 2);
                                 },
                                 "malformed"},
                      DamageCase{"ForeignSqliteDatabase",
                                 [](const std::filesystem::path& directory) {
                                     const auto file = DatabaseIn(directory);
                                     sqlite3* handle = nullptr;
                                     sqlite3_open(file.c_str(), &handle);
                                     sqlite3_close(handle);
                                     // A sound database that belongs to another program: the id in
                                     // its header is all that has to give it away, and the error
                                     // names the number found.
                                     RawSql(file,
                                            "PRAGMA application_id = 1234;"
                                            "CREATE TABLE scores (name TEXT, points INTEGER);"
                                            "INSERT INTO scores VALUES ('someone', 3);");
                                 },
                                 "application_id 1234"},
                      DamageCase{"NewerSchema",
                                 [](const std::filesystem::path& directory) {
                                     MakeRealDatabase(directory);
                                     // Only the version number changes. The id, tables and values
                                     // stay as they were written, so the refusal rests on that
                                     // number alone.
                                     RawSql(DatabaseIn(directory), "PRAGMA user_version = 99");
                                 },
                                 "schema version 99"},
                      DamageCase{"TableDropped",
                                 [](const std::filesystem::path& directory) {
                                     MakeRealDatabase(directory);
                                     // The id and the version still match here, so the database is
                                     // told apart only by looking for its tables.
                                     RawSql(DatabaseIn(directory), "DROP TABLE secure_prefs");
                                 },
                                 "tables missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// A foreign database whose latest rows are still in its log: the log goes with it, so the copy
// kept aside still holds them.
TEST(PreferencesDatabaseTest, DamagedFileKeepsItsWriteAheadLog) {
    // The foreign database is built in a directory of its own, so its open connection never
    // touches the files that the engine will handle.
    TemporaryDirectory elsewhere;
    TemporaryDirectory directory;
    const auto foreign = elsewhere.path() / "foreign.db";
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.c_str(), &writer), SQLITE_OK);
    // In WAL mode the table and the row go into the log first and reach the main file only at a
    // checkpoint.
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT);"
                           "INSERT INTO notes VALUES ('only in the log');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Copied while the writer is open, as a crash would leave them.
    std::filesystem::copy_file(foreign, DatabaseIn(directory.path()));
    // SQLite finds a log by name, the database's own plus "-wal", so the copy has to follow the
    // new name.
    std::filesystem::copy_file(foreign.string() + "-wal",
                               DatabaseIn(directory.path()).string() + "-wal");
    // Closed only after both copies: closing the last connection moves the log into the database
    // and deletes it, and the row would no longer be in the log alone.
    sqlite3_close(writer);

    LogCapture log;
    auto session = engine::PreferencesSession::OpenFile(directory.path());
    ASSERT_NE(session, nullptr);
    const auto aside =
        FilesStartingWith(directory.path(), engine::PreferencesDatabase::FileName() + ".damaged-");
    ASSERT_EQ(aside.size(), 2u) << log.Text();  // the database and its -wal
    // The moved pair must still match by name, or SQLite would open the kept database without its
    // log.
    EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");

    sqlite3* reader = nullptr;
    // Opening the kept copy makes SQLite read its log. If that were lost, the table would be
    // missing too and the query below could not even be prepared.
    ASSERT_EQ(sqlite3_open(aside[0].c_str(), &reader), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT text FROM notes", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                 "only in the log");
    sqlite3_finalize(statement);
    sqlite3_close(reader);
}

// A log whose database is gone must not be replayed into the new one.
TEST(PreferencesDatabaseTest, LogWithoutItsDatabaseIsMovedAside) {
    TemporaryDirectory directory;
    const auto wal = DatabaseIn(directory.path()).string() + "-wal";
    // There is a log but no database beside it. The filler is not a real log, so only its bytes
    // can be followed.
    WriteFile(wal, std::string(4096, 'w'));
    LogCapture log;
    auto session = engine::PreferencesSession::OpenFile(directory.path());
    ASSERT_NE(session, nullptr);
    // The new database has to take writes at once, with the old log out of its way.
    EXPECT_TRUE(session->prefs().SetInt("STREAK", 2));
    const auto aside =
        FilesStartingWith(directory.path(), engine::PreferencesDatabase::FileName() + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), std::string(4096, 'w'));
    EXPECT_EQ(log.LinesAt("error").size(), 1u);
}

TEST(PreferencesDatabaseTest, TwoDamagedFilesInOneSecondAreBothKept) {
    TemporaryDirectory directory;
    for (const char* contents : {"first", "second"}) {
        // Overwrites the fresh database that the round before left in place. That session was a
        // temporary and closed at the end of its statement, so the file is free.
        WriteFile(DatabaseIn(directory.path()), contents);
        LogCapture quiet;
        ASSERT_NE(engine::PreferencesSession::OpenFile(directory.path()), nullptr);
    }
    const auto aside =
        FilesStartingWith(directory.path(), engine::PreferencesDatabase::FileName() + ".damaged-");
    ASSERT_EQ(aside.size(), 2u);
    // Compared as a set, because the names need not list the two files in the order they were
    // moved.
    std::set<std::string> kept = {ReadFile(aside[0]), ReadFile(aside[1])};
    EXPECT_EQ(kept, (std::set<std::string>{"first", "second"}));
}

// A second game holding the database locked is no damage: the file stays where it is and this
// run keeps its preferences in memory.
TEST(PreferencesDatabaseTest, DatabaseLockedByAnotherProcessIsLeftInPlace) {
    TemporaryDirectory directory;
    const auto file = DatabaseIn(directory.path());
    {
        // The inner scope closes this session, so that the other connection can take the lock.
        auto session = engine::PreferencesSession::OpenFile(directory.path());
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(session->prefs().SetInt("PLAY_COUNTER", 9));
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE alone would still let others read in WAL mode. The exclusive locking mode,
    // set before the first access, keeps them out altogether until this connection closes.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "SELECT count(*) FROM prefs;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    LogCapture log;
    // Asks the database class directly, since a null result here is what tells a lock from damage.
    EXPECT_EQ(engine::PreferencesDatabase::OpenFile(directory.path()), nullptr);
    EXPECT_TRUE(
        FilesStartingWith(directory.path(), engine::PreferencesDatabase::FileName() + ".damaged-")
            .empty());
    EXPECT_NE(log.Text().find("memory"), std::string::npos) << log.Text();

    // The commit ends the transaction, but in exclusive locking mode the lock is held until the
    // connection is closed as well.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    auto session = engine::PreferencesSession::OpenFile(directory.path());
    ASSERT_NE(session, nullptr);
    // The value written before the lock is still there, so the file was neither replaced nor
    // reset.
    EXPECT_EQ(session->prefs().GetInt("PLAY_COUNTER"), 9);
}

TEST(PreferencesDatabaseTest, UnusableDirectoryGivesNoDatabaseInsteadOfThrowing) {
    TemporaryDirectory directory;
    // A plain file stands where a directory is needed, so nothing can be created beneath it.
    const auto notADirectory = directory.path() / "file";
    WriteFile(notADirectory, "x");
    LogCapture log;
    EXPECT_EQ(engine::PreferencesDatabase::OpenFile(notADirectory / "nokthar"), nullptr);
    EXPECT_NE(log.Text().find("data directory"), std::string::npos) << log.Text();
    // The file in the way must keep its content and not be replaced by a directory.
    EXPECT_EQ(ReadFile(notADirectory), "x");
}

}  // namespace
