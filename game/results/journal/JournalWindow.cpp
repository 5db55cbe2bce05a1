/*
 * Shows the journal inside a round and follows unlock messages to keep its views and its starting
 * page up to date. Build lays the entries out once, maps each name to its view and leaves the
 * window hidden. HighlightIcon later finds a view by name and works out its page, which
 * ShowJournal turns to on opening. ShowJournal and CloseJournal are kept in pairs by isOpen, since
 * both change the shared PauseManager.
 */
#include "game/results/journal/JournalWindow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/death/PauseManager.h"
#include "game/death/WindowBuilder.h"
#include "game/death/WindowSwitch.h"
#include "game/results/journal/JournalBook.h"
#include "game/results/journal/JournalEntryBox.h"
#include "game/results/journal/JournalEntryGUI.h"

namespace game {
namespace {

using W = WindowBuilder;

constexpr int kWindowSortOrder = 30;              ///< over the HUD, under the pause menu
constexpr glm::vec2 kPanelSize{1640.0f, 960.0f};  ///< [reference units]
constexpr glm::vec2 kPagesSize{1360.0f, 700.0f};  ///< [reference units]

}  // namespace

// Level entries must come before the monster's lines, because IndexOf counts in that order and the
// page to turn to is worked out from its result. A level or monster that the book does not know
// adds nothing, so the list can be empty.
std::vector<JournalData> JournalWindow::EntriesOfThisRound() {
    const JournalBook& book = JournalBook::Shipped();
    std::vector<JournalData> entries;
    if (const JournalLevel* level = book.LevelOf(GameState::level))
        entries = level->items;
    if (const JournalEnemy* lines = book.EnemyOf(GameState::enemy))
        entries.insert(entries.end(), lines->dialogues.begin(), lines->dialogues.end());
    return entries;
}

JournalWindow& JournalWindow::Build() {
    engine::Canvas& window = W::Window("JournalWindow", kWindowSortOrder);
    engine::GameObject& root = window.gameObject();
    W::Backdrop(root, W::kDim);
    engine::GameObject& panel = W::Panel("JournalPanel", root, {0.0f, 0.0f}, kPanelSize);
    W::Label("JournalTitle", panel, {0.0f, 420.0f}, {1000.0f, 90.0f}, engine::Tr("JournalTitle"),
             60.0f);

    auto& journal = root.AddComponent<JournalWindow>();
    journal.canvas = &window;
    // The two lists are kept apart for IndexOf, while the pages get the same entries joined.
    const JournalBook& book = JournalBook::Shipped();
    if (const JournalLevel* level = book.LevelOf(GameState::level))
        journal.journalLevelDatas = level->items;
    if (const JournalEnemy* lines = book.EnemyOf(GameState::enemy))
        journal.journalEnemyDatas = lines->dialogues;
    const JournalPages pages =
        JournalPages::Build(panel, EntriesOfThisRound(), {0.0f, -10.0f}, kPagesSize);
    journal.scrollSnap = pages.scroller;
    for (const auto& view : pages.views) {
        // Unlock messages carry only an entry's name, so the views are filed under it.
        if (JournalEntryGUI* live = view.Get(); live && live->journalData)
            journal.journalEntries[std::string(live->journalData->Name())] = view;
    }
    // The close button holds a ref, so a click after the window is gone does nothing.
    engine::Ref<JournalWindow> live(&journal);
    engine::Button& close = W::Button("JournalCloseButton", panel, {700.0f, 420.0f}, "X", [live] {
        if (JournalWindow* shown = live.Get())
            shown->CloseJournal();
    });
    if (auto* rect = close.gameObject().GetComponent<engine::RectTransform>())
        rect->sizeDelta = {110.0f, 110.0f};
    WindowSwitch::SetShown(&window, false);
    return journal;
}

void JournalWindow::Start() {
    Messenger::addObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this, &JournalWindow::HighlightIcon);
    Messenger::addObserver(Messages::CLOSE_WINDOW, this, &JournalWindow::OnCloseWindow);
}

// Drops both subscriptions made in Start before the base class tears down, so no message reaches a
// destroyed window.
void JournalWindow::OnDestroy() {
    Messenger::removeObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this,
                              &JournalWindow::HighlightIcon);
    Messenger::removeObserver(Messages::CLOSE_WINDOW, this, &JournalWindow::OnCloseWindow);
    CustomSingleton<JournalWindow>::OnDestroy();
}

void JournalWindow::ShowJournal() {
    // A second call while open would pause again and post JOURNAL_OPENED again.
    if (isOpen)
        return;
    WindowSwitch::SetShown(canvas.Get(), true);
    // lastUnlockedItem holds a page index, not an entry index, so it goes to the scroller as it
    // is.
    if (engine::ScrollSnap* pages = scrollSnap.Get())
        pages->GoToScreen(lastUnlockedItem, true);
    PauseManager& pause = PauseManager::Instance();
    pause.PauseOn();
    isOpen = true;
    pause.isOtherWindowOpen = true;
    Messenger::post(Messages::JOURNAL_OPENED);
}

void JournalWindow::CloseJournal() {
    // Without this check a CLOSE_WINDOW message could lift a pause that this window did not start.
    if (!isOpen)
        return;
    WindowSwitch::SetShown(canvas.Get(), false);
    PauseManager& pause = PauseManager::Instance();
    pause.PauseOff();
    isOpen = false;
    pause.isOtherWindowOpen = false;
}

// The back key closes the box over the journal first, and only then the journal.
void JournalWindow::OnCloseWindow() {
    // A box closed a moment ago counts as well, so one key press does not shut both.
    if (JournalEntryBox::IsShownOrJustDismissed())
        return;
    CloseJournal();
}

// Gives the position in the joined list, or -1 for an unknown name. With 10 level entries the
// monster's third line is 10 + 2 = 12, which PageOf puts on page 12 / 8 = 1, the second one.
int JournalWindow::IndexOf(const std::string& entryName) const {
    int index = 0;
    for (const std::vector<JournalData>* list : {&journalLevelDatas, &journalEnemyDatas}) {
        for (const JournalData& entry : *list) {
            if (entry.Name() == entryName)
                return index;
            ++index;
        }
    }
    return -1;
}

void JournalWindow::HighlightIcon(const std::string& entryName) {
    // Triggered before the lookup, so the HUD button lights up even for an entry that this window
    // does not list.
    if (engine::Animator* button = buttonAnimator.Get())
        button->SetTrigger("highlight");
    const auto found = journalEntries.find(entryName);
    if (found == journalEntries.end())
        return;
    if (JournalEntryGUI* view = found->second.Get())
        view->UnlockEntry();
    const int page = JournalPages::PageOf(IndexOf(entryName));
    // Stored as well as scrolled to, because ShowJournal goes to the stored page each time it
    // opens the window.
    SetLastUnlockedItem(page);
    if (engine::ScrollSnap* pages = scrollSnap.Get())
        pages->GoToScreen(page, true);
}

}  // namespace game
