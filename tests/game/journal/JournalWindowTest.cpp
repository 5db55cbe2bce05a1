// The journal's windows as a player meets them: J in a round, the details box, the HUD button
// of a first Mansion round, and the menu's journal with each level's count.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/death/PauseManager.h"
#include "game/results/journal/JournalButton.h"
#include "game/results/journal/JournalEntryBox.h"
#include "game/results/journal/JournalEntryGUI.h"
#include "game/results/journal/JournalMenu.h"
#include "game/results/journal/JournalWindow.h"
#include "tests/game/journal/JournalRound.h"

namespace {

using game::Enemy;
using game::JournalData;
using game::JournalEntryId;
using game::Level;
using testsupport::JournalRound;

game::JournalWindow& Window() {
    // Searches the scene that is loaded at the moment of the call, so a JournalRound must be set
    // up first.
    auto* window = engine::FindObjectOfType<game::JournalWindow>(true);
    EXPECT_NE(window, nullptr);
    return *window;
}

// Reads whether the canvas is drawn, which is a separate thing from the window's own IsOpen(). A
// window without a canvas counts as not shown.
bool Shown(game::JournalWindow& window) {
    return window.canvas && window.canvas->enabled();
}

// Looks afresh on each call, because boxes come and go during a test. Null is the answer the tests
// use for "no box is up".
game::JournalEntryBox* Box() {
    return engine::FindObjectOfType<game::JournalEntryBox>();
}

TEST(JournalWindowTest, JOpensTheJournalPausedAndEscapeClosesIt) {
    JournalRound round(Level::Mansion, Enemy::Krasue);
    game::JournalWindow& window = Window();
    ASSERT_FALSE(Shown(window));
    round.Press(engine::Key::J);
    EXPECT_TRUE(Shown(window));
    EXPECT_TRUE(window.IsOpen());
    auto& pause = game::PauseManager::Instance();
    EXPECT_TRUE(pause.IsPaused());
    EXPECT_TRUE(pause.isOtherWindowOpen);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the hunt stands still while reading";

    round.Press(engine::Key::Escape);
    EXPECT_FALSE(Shown(window));
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_FALSE(pause.IsPauseMenuOpen()) << "the back key closed the journal only";
    EXPECT_GT(engine::Time::timeScale(), 0.0f);

    // The same window opens a second time after the back key has shut it, and now J itself does
    // the closing.
    round.Press(engine::Key::J);
    round.Press(engine::Key::J);
    EXPECT_FALSE(window.IsOpen()) << "J shuts it again";
    EXPECT_FALSE(pause.IsPaused());
}

TEST(JournalWindowTest, TheHudButtonOpensTheJournal) {
    // A fresh Mansion round would not do here, as it hides the button until an entry is found.
    JournalRound round(Level::Hospital, Enemy::Charlie);
    engine::GameObject* button = engine::GameObject::Find("JournalButtonControl");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy()) << "outside the Mansion the button is there at once";
    round.Tap(*button);
    EXPECT_TRUE(Window().IsOpen());
}

struct RoundEntries {
    Level level;
    Enemy enemy;
    // The School shows how the sum is made: its own entries number 21, Sandbox adds none and Dog
    // adds six, which gives 27.
    std::size_t entries;  ///< the level's, then the monster's lines
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of RoundEntries. Without it a failing case would be printed as raw bytes instead of as level and
// monster.
void PrintTo(const RoundEntries& c, std::ostream* out) {
    *out << game::ToString(c.level) << " vs " << game::ToString(c.enemy);
}

class JournalWindowEntriesTest : public ::testing::TestWithParam<RoundEntries> {};

TEST_P(JournalWindowEntriesTest, TheWindowShowsThisLevelAndThisMonster) {
    JournalRound round(GetParam().level, GetParam().enemy);
    game::JournalWindow& window = Window();
    // Counted before J is pressed: the entries must be in place once the round has started, not
    // only when the window first opens.
    EXPECT_EQ(window.journalEntries.size(), GetParam().entries);
    round.Press(engine::Key::J);
    EXPECT_TRUE(window.IsOpen()) << "a monster without lines does not stop the window";
}

// The Mansion and the School each appear with two monsters, so a count that ignored the monster
// would fail: 36 against 30 in the Mansion, 21 against 27 in the School.
INSTANTIATE_TEST_SUITE_P(Rounds, JournalWindowEntriesTest,
                         ::testing::Values(RoundEntries{Level::Mansion, Enemy::Krasue, 36},
                                           RoundEntries{Level::Mansion, Enemy::Witch, 30},
                                           RoundEntries{Level::Hospital, Enemy::Charlie, 33},
                                           RoundEntries{Level::School, Enemy::Sandbox, 21},
                                           RoundEntries{Level::School, Enemy::Dog, 27}));

// An entry found in the round shows found in the window, which turns to its page, and the HUD
// button swells.
TEST(JournalWindowTest, AnEntryFoundLightsTheButtonAndShowsFound) {
    JournalRound round(Level::Hospital, Enemy::Charlie);
    game::JournalWindow& window = Window();
    game::JournalEntryGUI* rat = window.journalEntries.at("HOSPITAL_RAT").Get();
    ASSERT_NE(rat, nullptr);
    EXPECT_FALSE(rat->isUnlocked);
    EXPECT_FALSE(rat->ShowWhenUnlocked->activeSelf());
    // No frame is stepped between this call and the checks below it, and the window is still
    // closed. The entry therefore has to change its state within Unlock() itself, not at the next
    // update or the next opening.
    JournalData(JournalEntryId::HOSPITAL_RAT).Unlock();
    EXPECT_TRUE(rat->isUnlocked);
    EXPECT_TRUE(rat->ShowWhenUnlocked->activeSelf());
    EXPECT_FALSE(rat->ShowWhenLocked->activeSelf());
    // Pages count from zero, so 2 is the third page. The same number is expected from the scroll
    // view once the window has been opened.
    EXPECT_EQ(window.lastUnlockedItem, 2) << "the seventeenth entry is on the third page";
    engine::GameObject* button = engine::GameObject::Find("JournalButtonControl");
    ASSERT_NE(button, nullptr);
    // The peak over all sixty frames is kept, so the check does not depend on the frame in which
    // the swell is largest, nor on the button still being swollen at the end. Starting from 1, it
    // passes only if the button grew by more than a tenth.
    float largest = 1.0f;
    for (int frame = 0; frame < 60; ++frame) {
        round.runtime.StepFrames(1);
        largest = std::max(largest, button->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    round.Press(engine::Key::J);
    EXPECT_EQ(window.scrollSnap->currentPage(), 2);
}

// Details open in a box of their own; one box at a time; the back key shuts the box and leaves
// the journal open, and the next back key shuts the journal.
TEST(JournalWindowTest, AFoundEntryOpensItsDetailsInOneBox) {
    // The listed entries count as found from the start of the round. PERSONAL_NOTE_2 is left out
    // on purpose, to serve as the locked one.
    JournalRound round(Level::Mansion, Enemy::Krasue, game::Mode::STANDARD,
                       {JournalEntryId::PERSONAL_NOTE_1, JournalEntryId::SUITCASE});
    game::JournalWindow& window = Window();
    round.Press(engine::Key::J);
    game::JournalEntryGUI* locked = window.journalEntries.at("PERSONAL_NOTE_2").Get();
    locked->ShowDetails();
    // The frames give a box that comes up with a delay the time to appear, so that the null below
    // means something.
    round.runtime.StepFrames(2);
    EXPECT_EQ(Box(), nullptr) << "an entry not yet found has no details";

    game::JournalEntryGUI* note = window.journalEntries.at("PERSONAL_NOTE_1").Get();
    round.Tap(note->gameObject());
    game::JournalEntryBox* box = Box();
    ASSERT_NE(box, nullptr);
    // Both texts are compared with what JournalData returns, not with literals, so the wording of
    // an entry can change without touching this test.
    EXPECT_EQ(box->titleLabel->text, JournalData(JournalEntryId::PERSONAL_NOTE_1).GetShortText());
    EXPECT_EQ(box->textLabel->text, JournalData(JournalEntryId::PERSONAL_NOTE_1).GetLongText());
    EXPECT_TRUE(box->image->sprite.texture);

    // SUITCASE was found too, so the box already open is the only reason left for refusing this
    // request.
    window.journalEntries.at("SUITCASE")->ShowDetails();
    round.runtime.StepFrames(2);
    EXPECT_EQ(engine::FindObjectsOfType<game::JournalEntryBox>().size(), 1u);
    EXPECT_EQ(Box()->titleLabel->text, JournalData(JournalEntryId::PERSONAL_NOTE_1).GetShortText())
        << "the second request was ignored";

    round.Press(engine::Key::Escape);
    round.runtime.StepFrames(2);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(window.IsOpen()) << "the back key shut the box only";
    // The flag is static and outlives the box it speaks of, so it has to be down again once the
    // box is gone.
    EXPECT_FALSE(game::JournalEntryBox::isMessageBoxActive);
    EXPECT_TRUE(game::PauseManager::Instance().IsPaused()) << "the journal still holds the game";
    engine::GameObject* pauseButton = engine::GameObject::Find("PauseButtonControl");
    // Either outcome counts as hidden: no such object is found, or it is found but inactive.
    EXPECT_TRUE(!pauseButton || !pauseButton->activeInHierarchy()) << "the HUD stays hidden";
    engine::GameObject* next = engine::GameObject::Find("NextPage");
    ASSERT_NE(next, nullptr);
    round.Tap(*next);
    // Thirty frames let the turn of the page finish before the page number is read.
    round.runtime.StepFrames(30);
    EXPECT_EQ(window.scrollSnap->currentPage(), 1) << "the journal still answers taps";
    round.Press(engine::Key::Escape);
    EXPECT_FALSE(window.IsOpen());
}

// A box still up when the round's scene goes must not block the box of the next scene.
TEST(JournalWindowTest, ABoxOpenAcrossASceneLoadDoesNotBlockTheNext) {
    JournalRound round(Level::Mansion, Enemy::Krasue, game::Mode::STANDARD,
                       {JournalEntryId::PERSONAL_NOTE_1});
    Window().journalEntries.at("PERSONAL_NOTE_1")->ShowDetails();
    round.runtime.StepFrames(2);
    ASSERT_NE(Box(), nullptr);
    // No key closes the box first. Whatever marks a box as open must therefore be cleared when the
    // scene goes, or ShowDetails() in the menu would be refused as a second request.
    round.runtime.scenes().LoadSceneNow(game::MyScenes::MENU);
    round.runtime.StepFrames(2);
    EXPECT_EQ(Box(), nullptr);
    game::JournalMenu& menu = game::JournalMenu::Instance();
    menu.ShowJournal(game::JournalMenu::kMansionPage);
    menu.levelPages[0].views.front()->ShowDetails();  // PERSONAL_NOTE_1
    round.runtime.StepFrames(2);
    EXPECT_NE(Box(), nullptr);
}

// The menu's journal counts what each level's page holds and shows a found entry's details.
TEST(JournalMenuTest, EachLevelShowsItsCountAndFoundEntries) {
    // Three of these belong to the Mansion's page, KRASUE_2 among them as a line of its monster,
    // and GOOD_BOY_1 belongs to the School's. The Hospital gets none, so that a count of zero is
    // covered as well.
    JournalRound round(Level::Mansion, Enemy::Krasue, game::Mode::STANDARD,
                       {JournalEntryId::PERSONAL_NOTE_1, JournalEntryId::KRASUE_2,
                        JournalEntryId::BASEMENT_KEY, JournalEntryId::GOOD_BOY_1});
    round.runtime.scenes().LoadSceneNow(game::MyScenes::MENU);
    round.runtime.StepFrames(2);
    // The button is known only by its label, so the search goes from the text up to its parent.
    // Asking for a parent named "Button" keeps out other texts that happen to read "Journal".
    engine::GameObject* open = nullptr;
    for (auto* text : engine::FindObjectsOfType<engine::Text>())
        if (text->text == "Journal" && text->gameObject().parent() &&
            text->gameObject().parent()->name() == "Button")
            open = text->gameObject().parent();
    ASSERT_NE(open, nullptr) << "the menu has a journal button";
    round.Tap(*open);
    game::JournalMenu& menu = game::JournalMenu::Instance();
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.shownPage(), game::JournalMenu::kMansionPage);
    EXPECT_TRUE(menu.mansionJournal->activeSelf());
    EXPECT_FALSE(menu.schoolJournal->activeSelf());
    // Each total takes in the level's own entries and its monster's lines: 36, 33 and 27 are the
    // sizes the window has for the Mansion with Krasue, the Hospital with Charlie and the School
    // with Dog.
    EXPECT_EQ(menu.progressLabels[0]->text, "3/36");
    EXPECT_EQ(menu.progressLabels[1]->text, "0/33");
    EXPECT_EQ(menu.progressLabels[2]->text, "1/27");

    menu.ShowJournal(game::JournalMenu::kSchoolPage);
    EXPECT_TRUE(menu.schoolJournal->activeSelf());
    EXPECT_FALSE(menu.mansionJournal->activeSelf());
    // The School's 21 level entries fill indexes 0 to 20, so the monster's six lines run from 21
    // to 26. Adding an entry to the level shifts the fixed index 21 used below.
    game::JournalEntryGUI* line = menu.levelPages[2].views.back().Get();  // GOOD_BOY_6
    EXPECT_FALSE(line->isUnlocked);
    game::JournalEntryGUI* first = menu.levelPages[2].views[21].Get();  // GOOD_BOY_1
    EXPECT_TRUE(first->isUnlocked);
    first->ShowDetails();
    round.runtime.StepFrames(2);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->titleLabel->text, JournalData(JournalEntryId::GOOD_BOY_1).GetShortText());
    round.Press(engine::Key::Escape);
    round.runtime.StepFrames(2);
    EXPECT_TRUE(menu.IsOpen()) << "the back key shut the box first";
    round.Press(engine::Key::Escape);
    EXPECT_FALSE(menu.IsOpen());
}

// A first Mansion round keeps the button out of sight until the first entry is found (the
// observer starts after 3 s); a found entry is remembered for every later round.
TEST(JournalButtonTest, AFreshMansionHidesTheButtonUntilTheFirstEntry) {
    JournalRound round(Level::Mansion, Enemy::Krasue);
    auto* button = engine::FindObjectOfType<game::JournalButton>(true);
    ASSERT_NE(button, nullptr);
    engine::GameObject& control = *button->panel;
    EXPECT_FALSE(control.activeSelf());
    // The wait has to come before Unlock(): an entry found while the observer is not yet running
    // would go unnoticed by the button.
    round.runtime.StepFrames(200);  // past the 3 s
    JournalData(JournalEntryId::DOCUMENTS).Unlock();
    // isActive says that the button may be shown, while the panel is what the player sees. The two
    // are checked apart because the panel only follows when the pause messages below have gone
    // out.
    EXPECT_TRUE(button->isActive);
    EXPECT_TRUE(game::PlayerPrefz::GetBool(game::PreferenceKeys::kWasAnyJournalEntryUnlocked));
    // It shows the next time the HUD comes back.
    game::Messenger::post(game::Messages::PAUSE, true);
    // The pair of messages plays a pause and its end; the panel is checked after the false one,
    // which brings the HUD back.
    game::Messenger::post(game::Messages::PAUSE, false);
    EXPECT_TRUE(control.activeSelf());
}

}  // namespace
