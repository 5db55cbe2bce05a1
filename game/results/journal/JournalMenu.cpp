/*
 * Builds the menu's journal window and switches it between three level pages. Build creates
 * everything once and leaves it hidden. A tab click calls ShowJournal, which rereads the unlocks,
 * recounts the progress labels and activates one page; CloseJournal turns the pages off again.
 * Arrays indexed 0 to 2 and page numbers 1 to 3 follow the same level order, and shownPage_ is 0
 * while nothing is shown.
 */
#include "game/results/journal/JournalMenu.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/death/WindowBuilder.h"
#include "game/death/WindowSwitch.h"
#include "game/results/journal/JournalBook.h"
#include "game/results/journal/JournalEntryBox.h"

namespace game {
namespace {

using engine::GameObject;
using W = WindowBuilder;

constexpr int kMenuJournalSortOrder = 20;          ///< over the menu and its buttons
constexpr glm::vec2 kPanelSize{1760.0f, 1000.0f};  ///< [reference units]
constexpr glm::vec2 kPagesSize{1360.0f, 640.0f};   ///< [reference units]
constexpr float kTabSpacing = 460.0f;              ///< between the level tabs [reference units]
constexpr glm::vec2 kTabSize{420.0f, 100.0f};      ///< [reference units]
// The order must match the page constants and progressLabels, because Build takes index + 1 as the
// page number.
constexpr Level kLevels[] = {Level::Mansion, Level::Hospital, Level::School};

}  // namespace

// A level other than Hospital or School falls back to the Mansion page.
int JournalMenu::PageOf(Level level) {
    return level == Level::Hospital ? kHospitalPage
           : level == Level::School ? kSchoolPage
                                    : kMansionPage;
}

JournalMenu& JournalMenu::Build() {
    engine::Canvas& window = W::Window("JournalMenu", kMenuJournalSortOrder);
    GameObject& root = window.gameObject();
    W::Backdrop(root, W::kDim);
    GameObject& panel = W::Panel("JournalMenuPanel", root, {0.0f, 0.0f}, kPanelSize);
    W::Label("JournalTitle", panel, {0.0f, 440.0f}, {1000.0f, 90.0f}, engine::Tr("JournalTitle"),
             60.0f);
    auto& menu = root.AddComponent<JournalMenu>();
    menu.canvas = &window;
    // The button handlers hold this ref and not the menu itself, so a click after the menu is gone
    // does nothing.
    engine::Ref<JournalMenu> live(&menu);

    const JournalBook& book = JournalBook::Shipped();
    for (int index = 0; index < 3; ++index) {
        const Level level = kLevels[index];
        const int page = index + 1;
        // The tabs sit at x = -460, 0 and 460; at 420 wide that leaves 40 units between
        // neighbours.
        engine::Button& tab = W::Button(
            "Tab" + std::string(ToString(level)), panel, {(index - 1) * kTabSpacing, 320.0f},
            engine::Tr("Journal" + std::string(ToString(level))), [live, page] {
                if (JournalMenu* shown = live.Get())
                    shown->ShowJournal(page);
            });
        if (auto* rect = tab.gameObject().GetComponent<engine::RectTransform>())
            rect->sizeDelta = kTabSize;
        menu.progressLabels[index] =
            &W::Label("Progress", tab.gameObject(), {130.0f, 0.0f}, {160.0f, 80.0f}, "", 34.0f);
        GameObject& levelPage = W::Element(std::string(ToString(level)) + "Journal", panel,
                                           {0.5f, 0.5f}, {0.0f, -60.0f}, kPanelSize);
        menu.levelPages[index] =
            JournalPages::Build(levelPage, book.PageOf(level), {0.0f, 0.0f}, kPagesSize);
        // The three pages lie on the same spot of the panel, so they start inactive and
        // ShowJournal activates the chosen one.
        levelPage.SetActive(false);
        (level == Level::Mansion    ? menu.mansionJournal
         : level == Level::Hospital ? menu.hospitalJournal
                                    : menu.schoolJournal) = &levelPage;
    }
    engine::Button& close = W::Button("JournalCloseButton", panel, {790.0f, 440.0f}, "X", [live] {
        if (JournalMenu* shown = live.Get())
            shown->CloseJournal();
    });
    if (auto* rect = close.gameObject().GetComponent<engine::RectTransform>())
        rect->sizeDelta = {110.0f, 110.0f};
    // Needs the labels and pages made in the loop above, since it reads both arrays.
    menu.CountProgress();
    WindowSwitch::SetShown(&window, false);
    return menu;
}

// "unlocked/total" for each level: its entries and its monster's lines.
void JournalMenu::CountProgress() {
    for (int index = 0; index < 3; ++index) {
        if (engine::Text* label = progressLabels[index].Get())
            label->text = std::to_string(levelPages[index].UnlockedCount()) + "/" +
                          std::to_string(levelPages[index].views.size());
    }
}

// Serves as the tab switch too, while the journal is already open. A page outside 1 to 3 is
// ignored and leaves the current one showing.
void JournalMenu::ShowJournal(int page) {
    if (page < kMansionPage || page > kSchoolPage)
        return;
    // Refreshed before the count, because UnlockedCount reads the state held by the views. All
    // three are done, as each tab shows its own count.
    for (int index = 0; index < 3; ++index)
        levelPages[index].Refresh();
    CountProgress();
    WindowSwitch::SetShown(canvas.Get(), true);
    const engine::Ref<engine::GameObject>* pages[] = {&mansionJournal, &hospitalJournal,
                                                      &schoolJournal};
    for (int index = 0; index < 3; ++index) {
        // Also hides the page shown before: for page 2 only index 1, the Hospital, becomes active.
        if (engine::GameObject* shown = pages[index]->Get())
            shown->SetActive(index + 1 == page);
    }
    shownPage_ = page;
    isOpen = true;
}

void JournalMenu::CloseJournal() {
    WindowSwitch::SetShown(canvas.Get(), false);
    for (const auto* page : {&mansionJournal, &hospitalJournal, &schoolJournal}) {
        if (engine::GameObject* shown = page->Get())
            shown->SetActive(false);
    }
    shownPage_ = 0;
    isOpen = false;
}

// The menu has no pause manager: the back key closes the box first, then the journal.
void JournalMenu::Update() {
    // A box dismissed just now still counts as shown, so the key press that closed it does not
    // shut the journal too.
    if (isOpen && engine::Input::GetKeyDown(engine::Key::Escape) &&
        !JournalEntryBox::IsShownOrJustDismissed())
        CloseJournal();
}

}  // namespace game
