// The journal in shipped rounds, opened the way `nokthar --level` opens them: the player's
// thoughts at every second bag, the monster's whispers through its eyes, the entries found by
// drinking and by the key, and the story objects each level holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Layers.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/house/Interactable.h"
#include "game/house/doors/Safe.h"
#include "game/house/furniture/Freezer.h"
#include "game/house/furniture/Suitcase.h"
#include "game/results/journal/JournalBook.h"
#include "game/results/journal/JournalInteraction.h"
#include "game/results/journal/JournalManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/journal/JournalRound.h"

namespace {

using game::Enemy;
using game::GameState;
using game::JournalData;
using game::JournalEntryId;
using game::Level;
using game::Messages;
using game::Mode;
using testsupport::JournalRound;

// The short text is what a thought, a whisper or a keepsake puts on screen, so expected lists are
// built from it and not from copied wording.
std::string Short(JournalEntryId id) {
    return JournalData(id).GetShortText();
}

// One use is a pair of messages, view on and view off. Both are needed: the whisper belongs to the
// start of a look and its answer to the end. No frames are stepped, as the listeners react while
// the message is posted.
void LookThroughTheEyes(int times) {
    for (int use = 0; use < times; ++use) {
        game::Messenger::post(Messages::GHOST_VISION, true);
        game::Messenger::post(Messages::GHOST_VISION, false);
    }
}

// --- the player's thoughts ---------------------------------------------------------------

struct ThoughtsCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    Level level;
    int bags;
    // Unlocked before the round starts and before the recorder listens, so these entries do not
    // appear among the recorded unlocks.
    std::vector<JournalEntryId> unlockedBefore;
    std::vector<JournalEntryId> spoken;  ///< the feedback lines, in order
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in its
// reports instead of the raw bytes of the struct.
void PrintTo(const ThoughtsCase& c, std::ostream* out) {
    *out << c.name;
}

class JournalThoughtsTest : public ::testing::TestWithParam<ThoughtsCase> {};

TEST_P(JournalThoughtsTest, ThoughtsComeAtEverySecondBagWhileStillLocked) {
    const ThoughtsCase& c = GetParam();
    // The level's own story monster is used, so the round is an ordinary one and the bags are the
    // only thing that varies.
    JournalRound round(c.level, game::JournalBook::StoryMonsterOf(c.level), Mode::STANDARD,
                       c.unlockedBefore);
    // Thoughts belong to even bags: bag 2 speaks the first, bag 4 the second, bag 6 the third. The
    // seventh bag of the mansion case is odd and adds nothing.
    for (int bag = 0; bag < c.bags; ++bag)
        game::Messenger::post(Messages::MONEY_BAG_FOUND);

    std::vector<std::string> expected;
    for (JournalEntryId id : c.spoken)
        expected.push_back(Short(id));
    // Compares whole lists, so a missing thought, an extra one or a wrong order fails alike.
    EXPECT_EQ(round.feedback, expected);
    std::vector<std::string> expectedUnlocks;
    for (JournalEntryId id : c.spoken)
        expectedUnlocks.emplace_back(game::ToString(id));
    // The unlock messages carry the entry's name and not its text, hence the second list built
    // from the same ids.
    EXPECT_EQ(round.unlocked, expectedUnlocks) << "each spoken thought is filed, nothing else";
    for (JournalEntryId id : c.spoken)
        EXPECT_TRUE(JournalData(id).IsUnlocked()) << game::ToString(id);
}

using J = JournalEntryId;
// A thought heard before keeps its place: with note 2 already unlocked, bag 4 is silent and bag 6
// still speaks note 3, not bag 4 in its stead. In the school case, bags 2 to 20 use up the ten
// thoughts, so bags 22 and 24 have nothing left to say.
INSTANTIATE_TEST_SUITE_P(
    Levels, JournalThoughtsTest,
    ::testing::Values(ThoughtsCase{"SevenMansionBagsSpeakThree",
                                   Level::Mansion,
                                   7,
                                   {},
                                   {J::PERSONAL_NOTE_1, J::PERSONAL_NOTE_2, J::PERSONAL_NOTE_3}},
                      ThoughtsCase{"AThoughtHeardBeforeLeavesItsBagSilent",
                                   Level::Mansion,
                                   7,
                                   {J::PERSONAL_NOTE_2},
                                   {J::PERSONAL_NOTE_1, J::PERSONAL_NOTE_3}},
                      ThoughtsCase{"OneBagSpeaksNothing", Level::Hospital, 1, {}, {}},
                      ThoughtsCase{
                          "TwentyFiveBagsStopAtTheTenth",
                          Level::School,
                          25,
                          {},
                          {J::SCHOOL_BAG_1, J::SCHOOL_BAG_2, J::SCHOOL_BAG_3, J::SCHOOL_BAG_4,
                           J::SCHOOL_BAG_5, J::SCHOOL_BAG_6, J::SCHOOL_BAG_7, J::SCHOOL_BAG_8,
                           J::SCHOOL_BAG_9, J::SCHOOL_BAG_10}}),
    [](const auto& info) { return std::string(info.param.name); });

// A level whose list holds fewer than ten thoughts runs out instead of reading past its end.
TEST(JournalLevelTest, AShortListOfThoughtsRunsOut) {
    testsupport::GameTestEnvironment environment;
    game::JournalLevel level;
    // Two thoughts stand where a shipped level has at least ten, so bags 2 and 4 speak and the
    // even bags from 6 on reach past the end of the list.
    level.items = {JournalData(J::PERSONAL_NOTE_1), JournalData(J::PERSONAL_NOTE_2)};
    std::vector<std::string> spoken;
    for (int bag = 0; bag < 20; ++bag) {
        // An empty result means that the bag is silent, which is the answer both for odd bags and
        // for a list that has run out.
        if (const std::optional<JournalData> thought = level.BagFound()) {
            spoken.emplace_back(thought->Name());
            // Marks the thought as heard, as a round would do. The unlocked state goes with the
            // entry's id and not with this copy, so the level sees it too.
            thought->SilentUnlock();
        }
    }
    EXPECT_EQ(spoken, (std::vector<std::string>{"PERSONAL_NOTE_1", "PERSONAL_NOTE_2"}));
    EXPECT_FALSE(level.BagFound()) << "the twenty-first bag says nothing";
}

// --- the monster's whispers --------------------------------------------------------------

struct WhisperCase {
    const char* name;
    Level level;
    Enemy enemy;
    Mode mode;
    // How often the player looks through the monster's eyes, each look being one view on and one
    // view off.
    int looks;
    std::vector<JournalEntryId> unlockedBefore;
    // The lines expected in order. The same ids also give the expected answers, as an entry holds
    // the whisper in its short text and the answer in its long one.
    std::vector<JournalEntryId> whispered;
};

void PrintTo(const WhisperCase& c, std::ostream* out) {
    *out << c.name;
}

class JournalWhispersTest : public ::testing::TestWithParam<WhisperCase> {};

// Odd looks carry the lines: look 1 the first, look 3 the second, look 5 the third. Whispers and
// answers arrive through different messages, so they are recorded and compared as two lists of
// equal length.
TEST_P(JournalWhispersTest, TheMonsterWhispersOnOddLooksAndTheAnswerFollowsAtViewOff) {
    const WhisperCase& c = GetParam();
    JournalRound round(c.level, c.enemy, c.mode, c.unlockedBefore);
    LookThroughTheEyes(c.looks);

    std::vector<std::string> whispers;
    std::vector<std::string> answers;
    for (JournalEntryId id : c.whispered) {
        whispers.push_back(Short(id));
        // The long text of the same entry is the player's reply, shown on the feedback label and
        // not as a whisper.
        answers.push_back(JournalData(id).GetLongText());
        EXPECT_TRUE(JournalData(id).IsUnlocked()) << game::ToString(id);
    }
    EXPECT_EQ(round.whispers, whispers);
    EXPECT_EQ(round.feedback, answers) << "each line's answer shows as the look ends";
}

// Six lines on odd looks end at look 11, so twenty looks bring no more than twelve do; with
// CHARLIE_6 unlocked beforehand, look 11 is silent too. The endless, Halloween and pixel cases
// repeat the first case's level, monster and number of looks, so the mode alone explains their
// silence. The witch and sandbox cases do the reverse: standard mode, but a monster without lines.
INSTANTIATE_TEST_SUITE_P(
    Rounds, JournalWhispersTest,
    ::testing::Values(
        WhisperCase{"KrasueWhispersOnTheFirstThirdAndFifthLook",
                    Level::Mansion,
                    Enemy::Krasue,
                    Mode::STANDARD,
                    5,
                    {},
                    {J::KRASUE_1, J::KRASUE_2, J::KRASUE_3}},
        WhisperCase{"ALineHeardBeforeIsSkippedNotRepeated",
                    Level::Mansion,
                    Enemy::Krasue,
                    Mode::STANDARD,
                    5,
                    {J::KRASUE_2},
                    {J::KRASUE_1, J::KRASUE_3}},
        WhisperCase{"NothingAfterTheTwelfthLook",
                    Level::Hospital,
                    Enemy::Charlie,
                    Mode::STANDARD,
                    20,
                    {J::CHARLIE_6},
                    {J::CHARLIE_1, J::CHARLIE_2, J::CHARLIE_3, J::CHARLIE_4, J::CHARLIE_5}},
        WhisperCase{
            "TheDogInTheSchool", Level::School, Enemy::Dog, Mode::STANDARD, 1, {}, {J::GOOD_BOY_1}},
        WhisperCase{"SilentInEndless", Level::Mansion, Enemy::Krasue, Mode::ENDLESS, 5, {}, {}},
        WhisperCase{"SilentInHalloween", Level::Mansion, Enemy::Krasue, Mode::HALLOWEEN, 5, {}, {}},
        WhisperCase{"SilentInPixel", Level::Mansion, Enemy::Krasue, Mode::PIXEL, 5, {}, {}},
        WhisperCase{"TheWitchHasNoLines", Level::Mansion, Enemy::Witch, Mode::STANDARD, 5, {}, {}},
        WhisperCase{"SandboxHasNoLines", Level::School, Enemy::Sandbox, Mode::STANDARD, 5, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- entries found by doing --------------------------------------------------------------

struct CollectibleCase {
    const char* name;
    Level level;
    // Posted in this order, repeats included, so a case can show that a second potion of the same
    // kind files nothing new.
    std::vector<Messages> posts;
    // Names of the entries in the order they are filed, which follows the order of the posts.
    std::vector<std::string> filed;
};

void PrintTo(const CollectibleCase& c, std::ostream* out) {
    *out << c.name;
}

class JournalCollectiblesTest : public ::testing::TestWithParam<CollectibleCase> {};

TEST_P(JournalCollectiblesTest, PotionsFileInTheHospitalAndTheKeyInTheMansion) {
    const CollectibleCase& c = GetParam();
    JournalRound round(c.level, game::JournalBook::StoryMonsterOf(c.level));
    for (Messages id : c.posts) {
        // These two messages are posted without a value, while the other effects carry true for
        // "effect on". A new message added to the cases has to be put on the right side of this
        // split.
        if (id == Messages::EXTRA_EYES_EFFECT || id == Messages::BASEMENT_KEY_FOUND)
            game::Messenger::post(id);
        else
            game::Messenger::post(id, true);
    }
    EXPECT_EQ(round.unlocked, c.filed);
}

// The cases cross over on purpose: the key is also posted in the hospital and a potion in the
// mansion, where neither files anything. The school gets both and files nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Levels, JournalCollectiblesTest,
    ::testing::Values(CollectibleCase{"EachPotionOnceInTheHospital",
                                      Level::Hospital,
                                      {Messages::CLOAK_EFFECT, Messages::CLOAK_EFFECT,
                                       Messages::SPRINT_EFFECT, Messages::EXTRA_EYES_EFFECT,
                                       Messages::BAGS_VISION_EFFECT, Messages::DRUNK_EFFECT,
                                       Messages::LIMITED_VISION_EFFECT,
                                       Messages::BASEMENT_KEY_FOUND},
                                      {"POTION_INVISIBLE", "POTION_SPEED", "POTION_MORE_EYES",
                                       "POTION_TRANSPARENCY", "POTION_DRUNK", "POTION_BLIND"}},
                      CollectibleCase{"OnlyTheKeyInTheMansion",
                                      Level::Mansion,
                                      {Messages::CLOAK_EFFECT, Messages::BASEMENT_KEY_FOUND,
                                       Messages::BASEMENT_KEY_FOUND},
                                      {"BASEMENT_KEY"}},
                      CollectibleCase{"NothingInTheSchool",
                                      Level::School,
                                      {Messages::CLOAK_EFFECT, Messages::BASEMENT_KEY_FOUND},
                                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- story objects in the shipped levels --------------------------------------------------

// The entries a level's objects file when read: story objects, loose pages, furniture, the safe.
std::set<std::string> EntriesPlacedInTheScene() {
    // A set, because several objects may share an entry, as the school's bells do; the question is
    // which entries occur, not how often.
    std::set<std::string> placed;
    // Story objects, pages, freezers and suitcases may have no entry, so each is tested before its
    // name is read. The safe holds its entry directly and needs no such test.
    for (auto* story : engine::FindObjectsOfType<game::JournalInteraction>(true))
        if (story->journalEntry)
            placed.emplace(story->journalEntry->Name());
    for (auto* page : engine::FindObjectsOfType<game::JournalEntry>(true))
        if (page->jorunalEntry)
            placed.emplace(page->jorunalEntry->Name());
    for (auto* freezer : engine::FindObjectsOfType<game::Freezer>(true))
        if (freezer->journalEntry)
            placed.emplace(freezer->journalEntry->Name());
    for (auto* suitcase : engine::FindObjectsOfType<game::Suitcase>(true))
        if (suitcase->suitcase)
            placed.emplace(suitcase->suitcase->Name());
    for (auto* safe : engine::FindObjectsOfType<game::Safe>(true))
        placed.emplace(safe->safe.Name());
    return placed;
}

struct PlacedCase {
    Level level;
    // The least the level must hold; further entries are allowed as long as they pass the page
    // check.
    std::set<std::string> mustHold;
};

void PrintTo(const PlacedCase& c, std::ostream* out) {
    *out << game::ToString(c.level);
}

class JournalObjectsTest : public ::testing::TestWithParam<PlacedCase> {};

// Checks in both directions: each required entry is placed, and each placed entry has its page in
// this level's journal. The first finds objects lost from a level, the second finds objects put
// into the wrong one.
TEST_P(JournalObjectsTest, EachLevelHoldsItsStoryObjects) {
    JournalRound round(GetParam().level, game::JournalBook::StoryMonsterOf(GetParam().level));
    const std::set<std::string> placed = EntriesPlacedInTheScene();
    for (const std::string& entry : GetParam().mustHold)
        EXPECT_TRUE(placed.contains(entry)) << entry << " is not placed";
    // Every placed entry belongs on this level's page of the journal.
    std::set<std::string> page;
    for (const JournalData& entry : game::JournalBook::Shipped().PageOf(GetParam().level))
        page.emplace(entry.Name());
    // SUITCASE is exempt, so a level may hold a suitcase even if the entry stands on another
    // level's page.
    for (const std::string& entry : placed)
        EXPECT_TRUE(page.contains(entry) || entry == "SUITCASE") << entry;
}

// Tests are named after their level, so there can be only one case per level.
INSTANTIATE_TEST_SUITE_P(
    Levels, JournalObjectsTest,
    ::testing::Values(PlacedCase{Level::Mansion,
                                 {"SUITCASE", "SAFE_CODE", "DOCUMENTS", "PILLS", "BOOK", "PODIUM",
                                  "POTION", "MANSION_PICTURE", "SPIRITS", "PARCEL", "SKETCH"}},
                      PlacedCase{Level::Hospital,
                                 {"HOSPITAL_FRIDGE", "HOSPITAL_BODIES", "HOSPITAL_RTG",
                                  "HOSPITAL_BATHROOM", "HOSPITAL_SURGERY_TOOLS", "HOSPITAL_RAT",
                                  "HOSPITAL_SHOWERS", "PILLS2"}},
                      PlacedCase{Level::School,
                                 {"DIPLOMAS", "LIBRARY_BOOKS", "YELLOW_PAPER", "BROADCAST",
                                  "NOTEBOOK", "SPEAKER", "BELL", "PLAN"}}),
    [](const auto& info) { return std::string(game::ToString(info.param.level)); });

int InteractableLayer() {
    return engine::Layers::NameToLayer("Interactable");
}

// Returns the first object with that entry, or null if the level has none, so callers assert on
// the result before using it.
game::JournalInteraction* StoryObjectFor(std::string_view entry) {
    for (auto* story : engine::FindObjectsOfType<game::JournalInteraction>())
        if (story->journalEntry && story->journalEntry->Name() == entry)
            return story;
    return nullptr;
}

// Tapped, a keepsake shows its title and files its entry once; it then leaves the tap layer,
// and a later round finds it read already.
TEST(JournalStoryObjectTest, AKeepsakeIsReadOnceAndStaysRead) {
    {
        // The recorder is already listening when the constructor returns, so the lists start with
        // what the tap itself causes.
        JournalRound round(Level::Mansion, Enemy::Krasue);
        game::JournalInteraction* book = StoryObjectFor("BOOK");
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->gameObject().layer(), InteractableLayer());
        // Interacts directly instead of aiming and tapping on screen, so the result does not
        // depend on where the player stands.
        book->TryInteract();
        EXPECT_EQ(round.feedback, std::vector<std::string>{Short(J::BOOK)});
        EXPECT_EQ(round.unlocked, std::vector<std::string>{"BOOK"});
        EXPECT_FALSE(game::Interactable::isAnyActive) << "the tap gave the lock back";
        EXPECT_NE(book->gameObject().layer(), InteractableLayer());
        // Having left the layer does not stop a direct call, so this shows that the object itself
        // refuses to file its entry twice.
        book->TryInteract();
        EXPECT_EQ(round.unlocked.size(), 1u) << "a second tap files nothing";
    }
}

TEST(JournalStoryObjectTest, AnEntryReadInAnEarlierRoundStartsRead) {
    // The entry is unlocked before the round starts, so the object must find that out for itself
    // at its start; no unlock message reaches it during the round.
    JournalRound round(Level::Mansion, Enemy::Krasue, Mode::STANDARD, {J::PODIUM});
    game::JournalInteraction* podium = StoryObjectFor("PODIUM");
    ASSERT_NE(podium, nullptr);
    EXPECT_NE(podium->gameObject().layer(), InteractableLayer());
}

// Reading one bell makes every bell of the school read at once; the speakers stay as they are.
TEST(JournalStoryObjectTest, OneBellReadMakesEveryBellRead) {
    JournalRound round(Level::School, Enemy::Dog);
    std::vector<game::JournalMultipleObjectsInteraction*> bells;
    std::vector<game::JournalMultipleObjectsInteraction*> speakers;
    // Sorts the shared objects into two lists; whatever is not a bell is taken for a speaker.
    for (auto* shared : engine::FindObjectsOfType<game::JournalMultipleObjectsInteraction>())
        (shared->journalObject == game::JournalObjects::BELL ? bells : speakers).push_back(shared);
    // With a single bell, the test could not tell reading one from reading all, so at least two of
    // each kind are required.
    ASSERT_GE(bells.size(), 2u);
    ASSERT_GE(speakers.size(), 2u);
    bells.front()->TryInteract();
    for (auto* bell : bells)
        EXPECT_NE(bell->gameObject().layer(), InteractableLayer());
    for (auto* speaker : speakers)
        EXPECT_EQ(speaker->gameObject().layer(), InteractableLayer());
    // Several bells turned read, yet the shared entry is filed only once.
    EXPECT_EQ(round.unlocked, std::vector<std::string>{"BELL"});
}

// A loose page goes quiet when its entry is filed, by a tap or otherwise.
TEST(JournalStoryObjectTest, ALoosePageLosesItsColliderOnceFiled) {
    JournalRound round(Level::School, Enemy::Dog);
    std::vector<game::JournalEntry*> pages = engine::FindObjectsOfType<game::JournalEntry>();
    ASSERT_GE(pages.size(), 2u);
    // Looks the collider up on each call; it is switched off and not removed, so it can still be
    // asked whether it is enabled.
    auto collider = [](game::JournalEntry* page) {
        return page->gameObject().GetComponent<engine::Collider>();
    };
    pages[0]->TryInteract();
    EXPECT_FALSE(collider(pages[0])->enabled());
    // The entry is optional, so it is checked before the next line reaches through it.
    EXPECT_TRUE(pages[1]->jorunalEntry);
    // Unlocks the entry without touching the page, so the page has to notice the filing by itself
    // and switch its collider off.
    pages[1]->jorunalEntry->Unlock();
    EXPECT_FALSE(collider(pages[1])->enabled());
    // One unlock for the tapped page and one for the entry filed directly: neither way files
    // twice.
    EXPECT_EQ(round.unlocked.size(), 2u);
}

}  // namespace
