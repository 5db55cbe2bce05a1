// A full disk, a file the game may not read, a read-only folder or mount: none of them says the
// player's data is bad. The stores keep their files exactly as they are, run on memory for that
// launch, say where, why and what to do, and the next launch after the fault is gone reads
// every coin and unlock back.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/PreferencesSession.h"
#include "engine/storage/SecureKeyFile.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/safety/FileSystemFaults.h"

namespace {

namespace fs = std::filesystem;
using storage_test::LogCapture;
using storage_test::ReadFile;
using storage_test::TemporaryDirectory;

// Differs from 0, which GetInt gives for a missing COINS, so a lost wallet cannot pass as a kept
// one.
constexpr int kCoins = 1250;

// Fills both stores: two values in the secure one and one in the plain one. The session ends with
// this function, so callers see the files as a closed game leaves them.
void WriteProgress(const fs::path& directory) {
    auto session = engine::PreferencesSession::OpenFile(directory);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->secure().SetInt("COINS", kCoins));
    ASSERT_TRUE(session->secure().SetInt("HOSPITAL_LEVEL", 1));
    ASSERT_TRUE(session->prefs().SetFloat("MOUSE_SENSITIVITY", 0.7f));
}

// The capture starts before the open, so a complaint from opening the stores fails the check just
// as one from reading a value does.
void ExpectProgressReadsBack(const fs::path& directory) {
    LogCapture log;
    auto session = engine::PreferencesSession::OpenFile(directory);
    ASSERT_NE(session, nullptr) << log.Text();
    EXPECT_EQ(session->secure().GetInt("COINS"), kCoins);
    EXPECT_EQ(session->secure().GetInt("HOSPITAL_LEVEL"), 1);
    EXPECT_FLOAT_EQ(session->prefs().GetFloat("MOUSE_SENSITIVITY"), 0.7f);
    EXPECT_TRUE(log.LinesAt("warning").empty()) << log.Text();
    EXPECT_TRUE(log.LinesAt("error").empty()) << log.Text();
}

std::vector<std::string> FileNames(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted to let two listings be
    // compared with ==.
    std::sort(names.begin(), names.end());
    return names;
}

struct StoreFault {
    const char* name;
    // apply runs after progress was written and the files were recorded; undo must bring back the
    // same names and bytes, because both are compared afterwards.
    std::function<void(const fs::path& data)> apply;
    std::function<void(const fs::path& data)> undo;
    const char* reason;  ///< what the message says is wrong
    const char* advice;  ///< what it tells the player to do
};

// Opens the stores with the fault in place, as a launch would, then without it.
void ExpectKeptThroughFault(const StoreFault& fault, const fs::path& data) {
    SCOPED_TRACE(fault.name);
    WriteProgress(data);
    const fs::path database = data / engine::PreferencesDatabase::FileName();
    const fs::path key = data / engine::SecureKeyFile::FileName();
    // Read before the fault is applied, since some faults make these very files unreadable.
    const std::string databaseBytes = ReadFile(database);
    const std::string keyBytes = ReadFile(key);
    const std::vector<std::string> namesBefore = FileNames(data);

    fault.apply(data);
    {
        LogCapture log;
        std::unique_ptr<engine::PreferencesSession> session;
        {
            // Permission bits do not stop a process with root's rights, so the open runs inside
            // this guard. Its scope ends before the checks and before undo, which has to change
            // modes and move files.
            safety::WithoutFileAccessOverride asAPlayer;
            session = engine::PreferencesSession::OpenFile(data);
        }
        EXPECT_EQ(session, nullptr) << "the stores opened a file they cannot use";
        const auto errors = log.LinesAt("error");
        // Exactly one error is expected, so the player gets one message that holds place, reason
        // and advice together. The fatal form also protects the errors[0] accesses below from an
        // empty list.
        ASSERT_EQ(errors.size(), 1u) << log.Text();
        EXPECT_NE(errors[0].find(data.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(fault.reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("kept as it is"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("memory only"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(fault.advice), std::string::npos) << errors[0];
        // The one check that wants the text absent: a message about moving files aside would
        // contradict keeping them.
        EXPECT_EQ(errors[0].find("moved aside"), std::string::npos) << errors[0];
    }
    // Must come before the comparisons, because ReadFile could not read a file whose permissions
    // are still removed.
    fault.undo(data);

    // Comparing whole listings also catches additions, such as a temporary file or a replacement
    // store beside the old one.
    EXPECT_EQ(FileNames(data), namesBefore) << "nothing moved aside, nothing left behind";
    EXPECT_EQ(ReadFile(database), databaseBytes);
    EXPECT_EQ(ReadFile(key), keyBytes);
    ExpectProgressReadsBack(data);
}

void SetMode(const fs::path& path, fs::perms mode) {
    fs::permissions(path, mode, fs::perm_options::replace);
}

TEST(StoreFaultTest, FullOrReadOnlyDiskKeepsTheStoresUntilItIsFixed) {
    // The actions are empty here because they need a disk that is created later, in the loop. The
    // order matters: index 0 gets the filling actions and the other entry the remounting ones.
    const std::vector<StoreFault> faults = {
        {"disk full", [](const fs::path&) {}, [](const fs::path&) {}, "disk I/O error",
         "Free some space on the disk that holds"},
        {"read-only mount", [](const fs::path&) {}, [](const fs::path&) {}, "Read-only file system",
         "Check that your user may read and write"},
    };
    for (std::size_t index = 0; index < faults.size(); ++index) {
        // Each fault gets its own disk, so the full one cannot influence the read-only case.
        safety::SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a small disk here (" << disk.whyNotMounted()
                         << "); the same keep-the-file rule is covered with permissions below";
        // A copy, because the table is const and the new lambdas refer to this round's disk. The
        // copy is declared after the disk and so is destroyed before it.
        StoreFault fault = faults[index];
        if (index == 0) {
            fault.apply = [&disk](const fs::path&) { disk.Fill(); };
            fault.undo = [&disk](const fs::path&) { disk.Free(); };
        } else {
            fault.apply = [&disk](const fs::path&) { ASSERT_TRUE(disk.Remount(true)); };
            fault.undo = [&disk](const fs::path&) { ASSERT_TRUE(disk.Remount(false)); };
        }
        // The stores live in a subfolder that the test does not create itself, so the first open
        // in WriteProgress has to make it.
        ExpectKeptThroughFault(fault, disk.path() / "nokthar");
    }
}

TEST(StoreFaultTest, FilesTheGameMayNotReadAreKeptNotReplaced) {
    // The real key waits under this name in the parent of the data folder, where it stays out of
    // the listing that FileNames compares.
    const fs::path keyAside = "nokthar.key.real";
    const std::vector<StoreFault> faults = {
        {"database unreadable",
         [](const fs::path& data) {
             SetMode(data / engine::PreferencesDatabase::FileName(), fs::perms::none);
         },
         [](const fs::path& data) {
             SetMode(data / engine::PreferencesDatabase::FileName(),
                     fs::perms::owner_read | fs::perms::owner_write);
         },
         "Permission denied", "Check that your user may read and write"},
        {"data folder read-only",
         [](const fs::path& data) { SetMode(data, fs::perms::owner_read | fs::perms::owner_exec); },
         [](const fs::path& data) { SetMode(data, fs::perms::owner_all); }, "cannot be written",
         "Check that your user may read and write"},
        {"key unreadable",
         [](const fs::path& data) {
             SetMode(data / engine::SecureKeyFile::FileName(), fs::perms::none);
         },
         [](const fs::path& data) {
             // Gives the owner read access without write access. The later checks compare names
             // and bytes, not modes.
             SetMode(data / engine::SecureKeyFile::FileName(), fs::perms::owner_read);
         },
         "cannot read the key file: Permission denied", "Make it a real file"},
        {"key is a symbolic link",
         [keyAside](const fs::path& data) {
             // The link leads to the genuine key, so following it would find the right bytes. The
             // open must therefore fail because of the link itself and not because of a wrong key.
             fs::rename(data / engine::SecureKeyFile::FileName(), data.parent_path() / keyAside);
             fs::create_symlink(data.parent_path() / keyAside,
                                data / engine::SecureKeyFile::FileName());
         },
         [keyAside](const fs::path& data) {
             // fs::remove deletes the link and not its target, so the real key is still there to
             // be moved back.
             fs::remove(data / engine::SecureKeyFile::FileName());
             fs::rename(data.parent_path() / keyAside, data / engine::SecureKeyFile::FileName());
         },
         "the key file is a symbolic link", "Make it a real file"},
        {"key is a directory",
         [keyAside](const fs::path& data) {
             // The key has to move away first, because the directory takes over its name.
             fs::rename(data / engine::SecureKeyFile::FileName(), data.parent_path() / keyAside);
             fs::create_directory(data / engine::SecureKeyFile::FileName());
         },
         [keyAside](const fs::path& data) {
             // fs::remove deletes a directory only when it is empty, so it would throw if the open
             // had put something inside.
             fs::remove(data / engine::SecureKeyFile::FileName());
             fs::rename(data.parent_path() / keyAside, data / engine::SecureKeyFile::FileName());
         },
         "Is a directory", "Make it a real file"},
    };
    for (const StoreFault& fault : faults) {
        // A new directory for each fault, so no changed mode or moved key carries over to the next
        // one.
        TemporaryDirectory directory;
        ExpectKeptThroughFault(fault, directory.path() / "nokthar");
    }
}

// A key that is gone cannot be brought back, but the player is told what happened rather than
// left with warnings that read like tampering.
TEST(StoreFaultTest, MissingKeyIsReportedAsMissing) {
    TemporaryDirectory directory;
    WriteProgress(directory.path());
    fs::remove(directory.path() / engine::SecureKeyFile::FileName());

    LogCapture log;
    auto session = engine::PreferencesSession::OpenFile(directory.path());
    // Unlike the faults above, a missing key does not keep the stores from opening; the loss is
    // limited to the secure values.
    ASSERT_NE(session, nullptr);
    const auto errors = log.LinesAt("error");
    ASSERT_EQ(errors.size(), 1u) << log.Text();
    EXPECT_NE(errors[0].find(engine::SecureKeyFile::FileName() + ": the key file was missing"),
              std::string::npos)
        << errors[0];
    // The two are COINS and HOSPITAL_LEVEL. MOUSE_SENSITIVITY is in the plain store, is not
    // counted and still reads 0.7 below.
    EXPECT_NE(errors[0].find("the 2 tamper-resistant values"), std::string::npos) << errors[0];
    EXPECT_EQ(session->secure().GetInt("COINS"), 0);
    EXPECT_FLOAT_EQ(session->prefs().GetFloat("MOUSE_SENSITIVITY"), 0.7f);
    // The test removed the key, so a regular file here means that opening the stores made a new
    // one.
    EXPECT_TRUE(fs::is_regular_file(directory.path() / engine::SecureKeyFile::FileName()));
}

}  // namespace
