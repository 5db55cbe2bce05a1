/*
 * Pins down the GameProgress record: its exact JSON text, what parsing accepts and refuses, and
 * how it is filled from the secure keys. Parsing is strict about unknown members and wrong types
 * but lets members be absent, so records written before a member existed still load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/SecurePreferences.h"
#include "game/core/GameProgress.h"
#include "tests/game/progress/ProgressFixture.h"

namespace {

using game::GameProgress;

// Compares the whole text, so moving, renaming or adding a member fails here.
TEST(GameProgressRecord, MembersAreWrittenInTheirOrder) {
    GameProgress progress;
    progress.charlie = true;
    progress.witch = true;
    progress.coins = 7;
    EXPECT_EQ(
        progress.ToJson(),
        R"({"hospital":false,"charlie":true,"trickOrTreat":false,"endless":false,)"
        R"("dog":false,"doubleTrouble":false,"school":false,"coins":7,)"
        R"("charlie_hospital":false,"good_boy_school":false,"immersive":false,"witch":true})");
}

TEST(GameProgressRecord, ReadsBackWhatItWroteAndFillsMissingMembers) {
    GameProgress written;
    written.hospital = written.dog = written.goodBoySchool = written.immersive = true;
    written.coins = 1234;
    const auto read = GameProgress::FromJson(written.ToJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToJson(), written.ToJson());

    const auto older = GameProgress::FromJson(R"({"charlie": true})");  // from before the witch
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->charlie);
    EXPECT_FALSE(older->witch);
    EXPECT_EQ(older->coins, 0);
}

TEST(GameProgressRecord, RefusesWhatIsNotARecord) {
    struct Case {
        const char* bytes;
        const char* reason;
    };
    // One bad member refuses the whole record: the row with charlie and pixel gives nothing,
    // though its charlie is valid. 3000000000 fails because it exceeds 2147483647, the largest
    // 32-bit int.
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"charlie\": true", "not JSON"},
        {"\xff\xfe{}", "not JSON"},
        {"[true]", "not a JSON object"},
        {"true", "not a JSON object"},
        {R"({"charlie": 1})", "\"charlie\" is not true or false"},
        {R"({"charlie": "true"})", "\"charlie\" is not true or false"},
        {R"({"witch": null})", "\"witch\" is not true or false"},
        {R"({"coins": "100"})", "\"coins\""},
        {R"({"coins": 1.5})", "\"coins\""},
        {R"({"coins": 3000000000})", "\"coins\""},
        {R"({"charlie": true, "pixel": true})", "unknown member \"pixel\""},
        {R"({"Charlie": true})", "unknown member \"Charlie\""},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(GameProgress::FromJson(c.bytes, &why)) << c.bytes;
        // The reason only has to occur somewhere in the message, so the coins rows fix no more
        // than that the member is named.
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.bytes << " -> " << why;
    }
}

class GameProgressFromStore : public nokthar_test::ProgressFixture {};

// FromStore applies no pack rule: GOOD_BOY_SCHOOL leaves dog false here, while LoadUnlockFlags
// would open dog from that same key.
TEST_F(GameProgressFromStore, EachMemberIsItsKeyHoldingOneAndCoinsAreLeftOut) {
    engine::SecurePreferences::SetInt("ENEMY_CHARLIE", 1);
    engine::SecurePreferences::SetInt("GOOD_BOY_SCHOOL", 1);
    engine::SecurePreferences::SetInt("WITCH", 2);  // only 1 is unlocked
    engine::SecurePreferences::SetInt("COINS", 480);
    const GameProgress progress = GameProgress::FromStore();
    EXPECT_TRUE(progress.charlie);
    EXPECT_TRUE(progress.goodBoySchool);
    EXPECT_FALSE(progress.witch);
    EXPECT_FALSE(progress.hospital);
    EXPECT_FALSE(progress.dog) << "the pack key alone does not make the member's key";
    EXPECT_EQ(progress.coins, 0);
}

}  // namespace
