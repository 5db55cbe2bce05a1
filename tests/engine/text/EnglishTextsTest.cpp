/*
 * Checks the shipped English text file in two steps: that it opens and parses without errors, and
 * that each listed term has a text that is not empty. The first test loads its own table, while
 * the term tests share one loaded for the whole suite. A term added to the list becomes a separate
 * test, so a missing text is reported by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/TermTable.h"

namespace {

using engine::TermTable;

// NOKTHAR_CONTENT_DIR is a macro that has to be defined when this is compiled.
const std::filesystem::path kEnglish =
    std::filesystem::path(NOKTHAR_CONTENT_DIR) / "localization" / "en.csv";

TEST(EnglishTexts, FileParsesWithoutErrors) {
    const TermTable table = TermTable::LoadFile(kEnglish);
    ASSERT_TRUE(table.opened());
    // Each bad line adds its own failure without stopping the loop, so one run shows them all.
    for (const auto& error : table.errors())
        ADD_FAILURE() << error.ToString();
}

class EnglishTerm : public ::testing::TestWithParam<const char*> {
protected:
    // GoogleTest builds a new fixture object for each term, so the table is static and read from
    // disk once before the first of them.
    static void SetUpTestSuite() { table = new TermTable(TermTable::LoadFile(kEnglish)); }
    static void TearDownTestSuite() { delete table; }
    static inline TermTable* table = nullptr;
};

TEST_P(EnglishTerm, HasAText) {
    const std::string* text = table->Find(GetParam());
    // Find returns null for an unknown term, so the test must stop before the dereference below.
    ASSERT_NE(text, nullptr) << GetParam();
    EXPECT_FALSE(text->empty());
}

// The terms the game asks for, across the round, the menus, the results and the downloads.
INSTANTIATE_TEST_SUITE_P(
    NamedByTheGame, EnglishTerm,
    ::testing::Values("PleaseWait", "MoneyBagsToFind", "FindTheExitAndEscape", "YouHaveEnough",
                      "CollectedBags", "ExitDoorEndless", "QuitCondition", "QuitConditionHalloween",
                      "ReviveButtonVer2", "PressTheMeatButton", "WinCoinMultiplier", "SandboxEye",
                      "safe_code_1", "safe_code_4", "ThisSawMight", "YouNeedASaw",
                      "YouNeedToFindAKey", "KeyFound", "SafeLocked", "YouEscapedIn",
                      "YouEscapedInBestTime", "YourScore", "YourBestScore", "MoneyBags", "Location",
                      "Mode", "DifficultyLevel", "SchoolLevelName", "Hospital", "Mansion",
                      "trickOrTreat", "PixelMode", "DifficultyCasual", "DifficultyNightmare",
                      "DoubleEnemyModeName", "SandboxMode", "GoodBoy", "KrasueYourself", "witch",
                      "YouCanUnlockNewFeatures", "Tip", "TIP_1_Use_map", "TIP_5_EyeRunes",
                      "SandboxTip", "GDPR_AppodealAgree", "RewardedVideoAvailableIn",
                      "RewardedVideoAvailableIn2", "RewardedVideoUnavailable", "Get_100_coins",
                      "NewContent", "common_hospital_school", "GPAssetDeliveryStatusPending",
                      "GPAssetDeliveryStatusWaitingForWifi", "GPAssetDeliveryErrorCodeNoError",
                      "GPAssetDeliveryErrorCodeAppNotOwned"));

}  // namespace
