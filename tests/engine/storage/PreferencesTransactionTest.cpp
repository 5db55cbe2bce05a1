/*
 * Checks that plain and secure writes made during the life of a PreferencesTransaction are stored
 * together or not at all. The object's scope is the transaction: its destructor ends it, and a
 * process killed before that leaves nothing behind. Results are read after a Close and a new Open,
 * so they come from disk.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesTransaction.h"
#include "engine/storage/SecurePreferences.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::Preferences;
using engine::PreferencesTransaction;
using engine::SecurePreferences;

class PreferencesTransactionDeathTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::Close(); }
    void TearDown() override { Preferences::Close(); }
    // A plain and a tamper-resistant value written in one transaction, then maybe a kill.
    void WriteBoth(bool killBeforeTheEnd) {
        Preferences::Open(directory_.path());
        // Has to be created after Open and before the two writes, and ends when the function
        // returns.
        PreferencesTransaction together;
        Preferences::SetString("LAST_TIME_PLAY", "2026-12-30");
        SecurePreferences::SetInt("COINS", 50);
        // SIGKILL cannot be caught, so no destructor runs and the transaction never reaches its
        // end.
        if (killBeforeTheEnd)
            std::raise(SIGKILL);
    }
    storage_test::TemporaryDirectory directory_;
};

// A kill between the two writes leaves neither: a claim is never paid without its date, nor
// its date stored without its pay.
TEST_F(PreferencesTransactionDeathTest, AKillInsideLeavesNeitherWriteAndTheEndKeepsBoth) {
    // The statement runs in a child process, which alone is killed. The parent then opens the same
    // directory and sees what the child left.
    EXPECT_EXIT(WriteBoth(true), ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(Preferences::Open(directory_.path()));
    EXPECT_FALSE(Preferences::HasKey("LAST_TIME_PLAY"));
    EXPECT_FALSE(SecurePreferences::HasKey("COINS"));
    Preferences::Close();

    WriteBoth(false);
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(directory_.path()));
    EXPECT_EQ(Preferences::GetString("LAST_TIME_PLAY"), "2026-12-30");
    EXPECT_EQ(SecurePreferences::GetInt("COINS"), 50);
}

TEST_F(PreferencesTransactionDeathTest, OneInsideAnotherJoinsIt) {
    ASSERT_TRUE(Preferences::Open(directory_.path()));
    {
        PreferencesTransaction outer;
        {
            PreferencesTransaction inner;
            Preferences::SetInt("STREAK", 2);
        }
        // The inner object's end must not finish the outer transaction: this write comes after it,
        // and 3 must replace 2.
        Preferences::SetInt("STREAK", 3);
    }
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(directory_.path()));
    EXPECT_EQ(Preferences::GetInt("STREAK"), 3);
}

}  // namespace
