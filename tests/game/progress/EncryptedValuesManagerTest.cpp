/*
 * Checks how the unlock flags in GameState and the secure integer keys behind them follow each
 * other, and how PlayerPrefz maps stored integers to bool. The pack and purchase tests set up keys
 * or flags, run EncryptedValuesManager, then compare two sorted name lists, one read from the
 * flags and one from the keys. The flags are static and a load skips one that already holds a
 * value, so a repeated load needs ResetToFreshLaunch first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/storage/SecurePreferences.h"
#include "game/core/EncryptedValuesManager.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefz.h"
#include "tests/game/progress/ProgressFixture.h"

namespace {

using game::EncryptedValuesManager;
using game::GameState;
using game::StoreItems;
using ::testing::ElementsAre;

using Flag = std::optional<bool>;

// Every unlock flag by the name a designer reads in the store.
const std::map<std::string, Flag*>& Flags() {
    // Holds pointers to the static flags, not copies, so one map serves both to read the current
    // values and to assign them. Being a std::map, it iterates by name whatever the order written
    // here.
    static const std::map<std::string, Flag*> flags = {
        {"charlie", &GameState::charlieUnlocked},
        {"hospital", &GameState::hospitalUnlocked},
        {"school", &GameState::schoolUnlocked},
        {"dog", &GameState::dogUnlocked},
        {"endless", &GameState::endlessUnlocked},
        {"trickortreat", &GameState::trickOrTreatUnlocked},
        {"doubleenemy", &GameState::doubleTroubleUnlocked},
        {"pixel", &GameState::pixelUnlocked},
        {"witch", &GameState::witchUnlocked},
        {"immersive", &GameState::immersiveUnlocked},
        {"charliehospital", &GameState::charlieHospitalUnlocked},
        {"goodboyschool", &GameState::goodBoySchoolUnlocked},
    };
    return flags;
}

// Returns names already sorted, because it walks the map in key order. A flag that was never
// loaded fails the test but then counts as locked, so the remaining flags are still reported. Call
// it only after a load, or after giving each flag a value.
std::vector<std::string> UnlockedFlags() {
    std::vector<std::string> names;
    for (const auto& [name, flag] : Flags()) {
        EXPECT_TRUE(flag->has_value()) << name << " was not loaded";
        if (flag->value_or(false))
            names.push_back(name);
    }
    return names;
}

// Used both to wipe the store between cases and to scan it afterwards. A key left out here would
// leak from one case into the next and StoredKeys would not show it.
const char* const kUnlockKeys[] = {
    "ENEMY_CHARLIE",       "HOSPITAL_LEVEL",    "SCHOOL_LEVEL", "MODE_ENDLESS",
    "MODE_TRICK_OR_TREAT", "MODE_DOUBLE_ENEMY", "DOG",          "PIXEL",
    "CHARLIE_HOSPITAL",    "GOOD_BOY_SCHOOL",   "WITCH",        "IMMERSIVE"};

// Lists the keys holding exactly 1; an absent key reads as 0 and a stored 2 is left out too. The
// sort is needed because kUnlockKeys is not alphabetical and the expected lists are.
std::vector<std::string> StoredKeys() {
    std::vector<std::string> keys;
    for (const char* key : kUnlockKeys) {
        if (engine::SecurePreferences::GetInt(key, 0) == 1)
            keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

class UnlockFlags : public nokthar_test::ProgressFixture {};

// A member key turns on the pack flag and also writes the pack key: ENEMY_CHARLIE alone gives
// charlie and charliehospital, with hospital still locked. A pack key alone turns on both members
// in memory but writes no member keys, so CHARLIE_HOSPITAL opens three flags and stays the only
// key.
TEST_F(UnlockFlags, PackRulesAtStartAcrossTwoLaunches) {
    struct Case {
        std::vector<const char*> stored;
        std::vector<std::string> unlocked;   // after the first start (sorted)
        std::vector<std::string> keysAfter;  // secure keys holding 1 afterwards (sorted)
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{"ENEMY_CHARLIE"}, {"charlie", "charliehospital"}, {"CHARLIE_HOSPITAL", "ENEMY_CHARLIE"}},
        {{"HOSPITAL_LEVEL"},
         {"charliehospital", "hospital"},
         {"CHARLIE_HOSPITAL", "HOSPITAL_LEVEL"}},
        {{"CHARLIE_HOSPITAL"}, {"charlie", "charliehospital", "hospital"}, {"CHARLIE_HOSPITAL"}},
        {{"DOG"}, {"dog", "goodboyschool"}, {"DOG", "GOOD_BOY_SCHOOL"}},
        {{"SCHOOL_LEVEL"}, {"goodboyschool", "school"}, {"GOOD_BOY_SCHOOL", "SCHOOL_LEVEL"}},
        {{"GOOD_BOY_SCHOOL"}, {"dog", "goodboyschool", "school"}, {"GOOD_BOY_SCHOOL"}},
        {{"MODE_ENDLESS", "PIXEL", "MODE_DOUBLE_ENEMY", "MODE_TRICK_OR_TREAT", "WITCH",
          "IMMERSIVE"},
         {"doubleenemy", "endless", "immersive", "pixel", "trickortreat", "witch"},
         {"IMMERSIVE", "MODE_DOUBLE_ENEMY", "MODE_ENDLESS", "MODE_TRICK_OR_TREAT", "PIXEL",
          "WITCH"}},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const char* key : c.stored)
            label += std::string(key) + " ";
        SCOPED_TRACE("stored: " + label);
        // The load in an earlier case may have written a pack key of its own, so all the keys go,
        // not just those that case stored.
        for (const char* key : kUnlockKeys)
            engine::SecurePreferences::DeleteKey(key);
        for (const char* key : c.stored)
            engine::SecurePreferences::SetInt(key, 1);

        // Empties the flags; without it the load would keep the values of the previous case.
        game::GameState::ResetToFreshLaunch();
        EncryptedValuesManager::LoadUnlockFlags();
        EXPECT_EQ(UnlockedFlags(), c.unlocked);
        EXPECT_EQ(StoredKeys(), c.keysAfter);

        // The next launch reads what this one stored and comes to the same flags: a member
        // never drags in the other member through the pack key written for it.
        Relaunch();
        EncryptedValuesManager::LoadUnlockFlags();
        EXPECT_EQ(UnlockedFlags(), c.unlocked) << "at the next launch";
    }
}

// The preset false wins over the stored 1. The pack rule works from the flag in GameState and not
// from the key, so the pack stays locked and no pack key is written.
TEST_F(UnlockFlags, AFlagAlreadyInGameStateIsNotReadAgain) {
    engine::SecurePreferences::SetInt("ENEMY_CHARLIE", 1);
    GameState::charlieUnlocked = false;
    EncryptedValuesManager::LoadUnlockFlags();
    EXPECT_EQ(GameState::charlieUnlocked, false);
    EXPECT_EQ(GameState::charlieHospitalUnlocked, false);
    EXPECT_FALSE(engine::SecurePreferences::HasKey("CHARLIE_HOSPITAL"));
}

TEST_F(UnlockFlags, FirstRunFollowsPlayingFirstTime) {
    EncryptedValuesManager::LoadUnlockFlags();
    EXPECT_TRUE(GameState::firstRun) << "no key: the default 1";
    // Only a stored 1 means a first run; 2 counts as false, just as 0 does. The reset inside the
    // loop makes each load start afresh.
    for (auto [stored, expected] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        engine::SecurePreferences::SetInt("PLAYING_FIRST_TIME", stored);
        game::GameState::ResetToFreshLaunch();
        EncryptedValuesManager::LoadUnlockFlags();
        EXPECT_EQ(GameState::firstRun, expected) << "stored " << stored;
    }
}

// Adding the component loads nothing; the load happens in Start, which runs with the first stepped
// frame. The charlie flag ends as false rather than empty, so a missing key still produces a
// loaded value.
TEST_F(UnlockFlags, TheManagerLoadsWhenItStarts) {
    engine::SecurePreferences::SetInt("WITCH", 1);
    engine::GameObject::Create("Unlocks").AddComponent<EncryptedValuesManager>();
    EXPECT_FALSE(GameState::witchUnlocked.has_value()) << "not before Start";
    runtime->StepFrames(1);
    EXPECT_EQ(GameState::witchUnlocked, true);
    EXPECT_EQ(GameState::charlieUnlocked, false);
}

TEST_F(UnlockFlags, IsProductUnlockedByIdAndByChapter) {
    EXPECT_FALSE(EncryptedValuesManager::IsProductUnlocked("charlie")) << "not loaded is locked";
    EXPECT_TRUE(EncryptedValuesManager::IsProductUnlocked(StoreItems::KRASUE_MANSION));

    engine::SecurePreferences::SetInt("CHARLIE_HOSPITAL", 1);
    engine::SecurePreferences::SetInt("MODE_ENDLESS", 1);
    EncryptedValuesManager::LoadUnlockFlags();
    // Only the pack key and the endless key are stored, so charlie and hospital are true through
    // the pack. Ids are case-sensitive, and an id that matches no flag is answered with false.
    for (auto [id, expected] :
         std::initializer_list<std::pair<const char*, bool>>{{"charlie", true},
                                                             {"hospital", true},
                                                             {"charliehospital", true},
                                                             {"endless", true},
                                                             {"school", false},
                                                             {"goodboyschool", false},
                                                             {"Charlie", false},
                                                             {"", false},
                                                             {"krasue", false}})
        EXPECT_EQ(EncryptedValuesManager::IsProductUnlocked(id), expected) << id;

    // Same flags, asked by store item. The answers can differ from those by id: "charlie" is
    // unlocked above, while StoreItems::CHARLIE is false.
    for (auto [item, expected] : std::initializer_list<std::pair<StoreItems, bool>>{
             {StoreItems::CHARLIE_HOSPITAL, true},
             {StoreItems::ENDLESS, true},
             {StoreItems::KRASUE_MANSION, true},
             {StoreItems::GOOD_BOY_SCHOOL, false},
             {StoreItems::PIXEL, false},
             {StoreItems::CHARLIE, false},  // sold only as part of the pack
             {StoreItems::HOSPITAL, false},
             {StoreItems::SCHOOL, false}})
        EXPECT_EQ(EncryptedValuesManager::IsProductUnlocked(item), expected)
            << static_cast<int>(item);
}

// A purchase writes more than a load does: buying a pack stores the pack key and both member keys.
// Buying one member here sets only its own flag and key, so "dog" leaves goodboyschool locked.
TEST_F(UnlockFlags, UnlockWithCoinsSetsFlagsKeysAndNextRound) {
    struct Case {
        const char* product;
        std::vector<std::string> unlocked;
        std::vector<std::string> keys;
        game::Level level;
        game::Enemy enemy;
        game::Mode mode;
    };
    using game::Enemy;
    using game::Level;
    using game::Mode;
    // The last three fields are the round selected after the purchase. A product changes at most
    // one of them: hospital the level, dog the enemy, endless the mode. The packs, pixel, witch
    // and immersive leave Mansion, Krasue and STANDARD. Double is an enemy here, not a mode.
    const Case cases[] = {
        {"goodboyschool",
         {"dog", "goodboyschool", "school"},
         {"DOG", "GOOD_BOY_SCHOOL", "SCHOOL_LEVEL"},
         Level::Mansion,
         Enemy::Krasue,
         Mode::STANDARD},
        {"charliehospital",
         {"charlie", "charliehospital", "hospital"},
         {"CHARLIE_HOSPITAL", "ENEMY_CHARLIE", "HOSPITAL_LEVEL"},
         Level::Mansion,
         Enemy::Krasue,
         Mode::STANDARD},
        {"endless", {"endless"}, {"MODE_ENDLESS"}, Level::Mansion, Enemy::Krasue, Mode::ENDLESS},
        {"trickortreat",
         {"trickortreat"},
         {"MODE_TRICK_OR_TREAT"},
         Level::Mansion,
         Enemy::Krasue,
         Mode::HALLOWEEN},
        {"hospital",
         {"hospital"},
         {"HOSPITAL_LEVEL"},
         Level::Hospital,
         Enemy::Krasue,
         Mode::STANDARD},
        {"school", {"school"}, {"SCHOOL_LEVEL"}, Level::School, Enemy::Krasue, Mode::STANDARD},
        {"charlie", {"charlie"}, {"ENEMY_CHARLIE"}, Level::Mansion, Enemy::Charlie, Mode::STANDARD},
        {"dog", {"dog"}, {"DOG"}, Level::Mansion, Enemy::Dog, Mode::STANDARD},
        {"doubleenemy",
         {"doubleenemy"},
         {"MODE_DOUBLE_ENEMY"},
         Level::Mansion,
         Enemy::Double,
         Mode::STANDARD},
        {"pixel", {"pixel"}, {"PIXEL"}, Level::Mansion, Enemy::Krasue, Mode::STANDARD},
        {"witch", {"witch"}, {"WITCH"}, Level::Mansion, Enemy::Krasue, Mode::STANDARD},
        {"immersive", {"immersive"}, {"IMMERSIVE"}, Level::Mansion, Enemy::Krasue, Mode::STANDARD},
    };
    // No frame is stepped in this test, so Start does not run and its load cannot touch the flags
    // set in the loop.
    auto& manager = engine::GameObject::Create("Unlocks").AddComponent<EncryptedValuesManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        for (const char* key : kUnlockKeys)
            engine::SecurePreferences::DeleteKey(key);
        game::GameState::ResetToFreshLaunch();
        // UnlockedFlags fails on an empty flag, and starting from false means that only the
        // purchase can turn one on.
        for (const auto& [name, flag] : Flags())
            *flag = false;
        messages->unlocked.clear();

        manager.UnlockProductWithCoins(c.product);
        // A pack posts one message with its own id, even though it opens three flags.
        EXPECT_THAT(messages->unlocked, ElementsAre(c.product));
        EXPECT_EQ(UnlockedFlags(), c.unlocked);
        EXPECT_EQ(StoredKeys(), c.keys);
        EXPECT_EQ(GameState::level, c.level);
        EXPECT_EQ(GameState::enemy, c.enemy);
        EXPECT_EQ(GameState::mode, c.mode);
    }

    messages->unlocked.clear();
    manager.UnlockProductWithCoins("krasue");
    EXPECT_TRUE(messages->unlocked.empty()) << "an unknown id does nothing";
}

TEST_F(UnlockFlags, NextVideoDateIsKeptTamperResistant) {
    auto& manager = engine::GameObject::Create("Unlocks").AddComponent<EncryptedValuesManager>();
    // The text is stored exactly as given, and only in the secure store; code that looks for it in
    // the plain Preferences finds nothing.
    manager.SetNextVideoDate("2024-03-01 10:15:00");
    EXPECT_EQ(engine::SecurePreferences::GetString("NEXT_VIDEO"), "2024-03-01 10:15:00");
    EXPECT_FALSE(engine::Preferences::HasKey("NEXT_VIDEO"));
}

// Runs without ProgressFixture, so it removes its key itself before each case and at the end. The
// default applies only when the key is missing: a stored 0, 2 or -1 gives false even with a
// default of true.
TEST(PlayerPrefz, OnlyOneIsTrue) {
    struct Case {
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {{1, false, true},           {0, true, false},
                          {2, true, false},           {-1, true, false},
                          {std::nullopt, true, true}, {std::nullopt, false, false}};
    for (const Case& c : cases) {
        engine::Preferences::DeleteKey("SOME_FLAG");
        if (c.stored)
            engine::Preferences::SetInt("SOME_FLAG", *c.stored);
        EXPECT_EQ(game::PlayerPrefz::GetBool("SOME_FLAG", c.defaultValue), c.expected)
            << "stored " << c.stored.value_or(-99) << " default " << c.defaultValue;
    }
    game::PlayerPrefz::SetBool("SOME_FLAG", true);
    EXPECT_EQ(engine::Preferences::GetInt("SOME_FLAG", -1), 1);
    game::PlayerPrefz::SetBool("SOME_FLAG", false);
    // Reading with the default -1 tells a written 0 from a key that was removed or never stored.
    EXPECT_EQ(engine::Preferences::GetInt("SOME_FLAG", -1), 0);
    engine::Preferences::DeleteKey("SOME_FLAG");
}

}  // namespace
