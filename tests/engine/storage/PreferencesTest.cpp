/*
 * Drives the static Preferences and SecurePreferences calls before a directory is opened, after
 * one is opened, and after opening fails. The two classes share one current store: opening or
 * closing it through Preferences also changes what SecurePreferences reads. That state belongs to
 * the process and not to a test, so the fixture closes it before and after each test. Most checks
 * write values, close or switch the store, and read again to tell what reached the disk from what
 * lived in memory.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/storage/SecurePreferences.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::Preferences;
using engine::SecurePreferences;
using storage_test::LogCapture;
using storage_test::TemporaryDirectory;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::Close(); }
    void TearDown() override { Preferences::Close(); }
    // TearDown runs before the fixture's members are destroyed, so the store is closed while its
    // directory still exists.
    TemporaryDirectory directory_;
};

// Game code that never opened a data directory still gets working stores, announced once.
TEST_F(PreferencesTest, BeforeOpenValuesLiveInMemory) {
    LogCapture log;
    EXPECT_FALSE(Preferences::IsOpen());
    EXPECT_FALSE(Preferences::HasKey("PLAY_COUNTER"));
    Preferences::SetInt("PLAY_COUNTER", 3);
    Preferences::SetFloat("sensitivity", 5.0f);
    SecurePreferences::SetInt("COINS", 40);
    EXPECT_EQ(Preferences::GetInt("PLAY_COUNTER"), 3);
    EXPECT_EQ(Preferences::GetFloat("sensitivity"), 5.0f);
    EXPECT_EQ(SecurePreferences::GetInt("COINS"), 40);
    // One line covers both stores: plain and secure values were written and read above, yet the
    // announcement is not repeated for the second store.
    EXPECT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_NE(log.Text().find("memory"), std::string::npos);
    // The directory exists but was never passed to Open, so nothing may appear in it.
    EXPECT_TRUE(std::filesystem::is_empty(directory_.path()));

    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("PLAY_COUNTER"));
    EXPECT_FALSE(SecurePreferences::HasKey("COINS"));
}

TEST_F(PreferencesTest, OpenedValuesOutliveCloseAndReopen) {
    ASSERT_TRUE(Preferences::Open(directory_.path()));
    EXPECT_TRUE(Preferences::IsOpen());
    Preferences::SetInt("PLAY_COUNTER", 7);
    Preferences::SetFloat("musicVolume", 0.25f);
    Preferences::SetString("LAST_TIME_PLAY", "2026-10-31");
    SecurePreferences::SetInt("COINS", 90);
    SecurePreferences::SetString("NEXT_VIDEO", "tomorrow");
    Preferences::Save();
    Preferences::Close();
    EXPECT_FALSE(Preferences::IsOpen());
    // After Close the lookup goes to an empty in-memory store, so the key is missing here although
    // it is on disk.
    EXPECT_FALSE(Preferences::HasKey("PLAY_COUNTER"));

    ASSERT_TRUE(Preferences::Open(directory_.path()));
    EXPECT_EQ(Preferences::GetInt("PLAY_COUNTER"), 7);
    // The default differs from the stored 0.25, so a lost value cannot pass as a kept one.
    EXPECT_EQ(Preferences::GetFloat("musicVolume", 1.0f), 0.25f);
    EXPECT_EQ(Preferences::GetString("LAST_TIME_PLAY"), "2026-10-31");
    EXPECT_EQ(SecurePreferences::GetInt("COINS"), 90);
    EXPECT_EQ(SecurePreferences::GetString("NEXT_VIDEO"), "tomorrow");
}

TEST_F(PreferencesTest, DeleteAllClearsPlainPreferencesButKeepsTheWallet) {
    ASSERT_TRUE(Preferences::Open(directory_.path()));
    Preferences::SetInt("STREAK", 3);
    Preferences::SetFloat("brightness", 0.7f);
    SecurePreferences::SetInt("COINS", 90);
    SecurePreferences::SetInt("DOG", 1);

    Preferences::DeleteKey("STREAK");
    EXPECT_FALSE(Preferences::HasKey("STREAK"));
    EXPECT_TRUE(Preferences::HasKey("brightness"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("brightness"));
    EXPECT_EQ(SecurePreferences::GetInt("COINS"), 90);

    SecurePreferences::DeleteKey("DOG");
    EXPECT_FALSE(SecurePreferences::HasKey("DOG"));
    EXPECT_TRUE(SecurePreferences::HasKey("COINS"));
}

TEST_F(PreferencesTest, OpeningAnotherDirectorySwitchesStores) {
    TemporaryDirectory second;
    ASSERT_TRUE(Preferences::Open(directory_.path()));
    Preferences::SetInt("PLAY_COUNTER", 1);
    // Opening without a Close in between replaces the current store. The 2 written next goes to
    // the second directory, and reading 1 from the first one later shows that the two did not mix.
    ASSERT_TRUE(Preferences::Open(second.path()));
    EXPECT_FALSE(Preferences::HasKey("PLAY_COUNTER"));
    Preferences::SetInt("PLAY_COUNTER", 2);
    ASSERT_TRUE(Preferences::Open(directory_.path()));
    EXPECT_EQ(Preferences::GetInt("PLAY_COUNTER"), 1);
}

TEST_F(PreferencesTest, UnusableDirectoryFallsBackToMemory) {
    // A regular file stands where a parent directory would be needed, so opening a path below it
    // fails whatever permissions the test runs with.
    const auto blocked = directory_.path() / "file";
    storage_test::WriteFile(blocked, "x");
    LogCapture log;
    EXPECT_FALSE(Preferences::Open(blocked / "nokthar"));
    EXPECT_FALSE(Preferences::IsOpen());
    Preferences::SetInt("PLAY_COUNTER", 4);
    EXPECT_EQ(Preferences::GetInt("PLAY_COUNTER"), 4);
    EXPECT_FALSE(log.LinesAt("error").empty());
}

}  // namespace
