/*
 * Splits a list of journal entries into pages of a snapping scroller and keeps the page count text
 * current. Build creates the masked viewport, the pages with one view per entry, and the arrows
 * that step the scroller. The struct it returns holds refs to them, so Refresh and UnlockedCount
 * can work on the live views later. JournalPageCount sits on the viewport and polls the scroller
 * in Update.
 */
#include "game/results/journal/JournalPages.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/death/WindowBuilder.h"
#include "game/results/journal/JournalEntryGUI.h"

namespace game {
namespace {

using engine::GameObject;
using W = WindowBuilder;

constexpr float kGap = 24.0f;                   ///< between two entry views [reference units]
constexpr glm::vec2 kArrowSize{90.0f, 140.0f};  ///< [reference units]

}  // namespace

JournalPages JournalPages::Build(GameObject& parent, const std::vector<JournalData>& entries,
                                 glm::vec2 position, glm::vec2 size) {
    JournalPages pages;
    GameObject& viewport = W::Element("JournalPages", parent, {0.5f, 0.5f}, position, size);
    viewport.AddComponent<engine::RectMask>();
    viewport.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};  // catches swipes
    GameObject& content = GameObject::Create("Content", &viewport);
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.SetStretched();
    auto& scroller = viewport.AddComponent<engine::ScrollSnap>();
    scroller.content = &contentRect;
    pages.scroller = &scroller;

    // One gap more than there are cells is taken off, which leaves a gap at both edges too: a
    // width of 1360 gives (1360 - 5 * 24) / 4 = 310 for each view.
    const glm::vec2 cell{(size.x - kGap * (kColumns + 1)) / kColumns,
                         (size.y - kGap * (kRows + 1)) / kRows};
    // Rounds up: 9 entries give (9 + 7) / 8 = 2 pages. An empty list still gets one blank page.
    const int pageCount =
        std::max(1, (static_cast<int>(entries.size()) + kEntriesPerPage - 1) / kEntriesPerPage);
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        GameObject& page = GameObject::Create("Page" + std::to_string(pageIndex + 1), &content);
        page.AddComponent<engine::RectTransform>().SetStretched();
        for (int slot = 0; slot < kEntriesPerPage; ++slot) {
            const int index = pageIndex * kEntriesPerPage + slot;
            // The last page may be only partly filled.
            if (index >= static_cast<int>(entries.size()))
                break;
            const int column = slot % kColumns;
            const int row = slot / kColumns;
            // Centres the grid on the page: with cells 310 wide the columns stand at x = -501,
            // -167, 167 and 501. Row 0 gets the positive y, the upper place.
            const glm::vec2 at{(column - (kColumns - 1) * 0.5f) * (cell.x + kGap),
                               ((kRows - 1) * 0.5f - row) * (cell.y + kGap)};
            JournalEntryGUI& view = JournalEntryGUI::Build(page, at, cell);
            view.SetUp(entries[index]);
            // Added in entry order, so views[i] belongs to entries[i].
            pages.views.emplace_back(&view);
        }
    }

    engine::Ref<engine::ScrollSnap> turn(&scroller);
    // Half the pages, half an arrow and 10 units of space: for a width of 1360 that is 680 + 45 +
    // 10 = 735.
    const float arrowX = size.x * 0.5f + kArrowSize.x * 0.5f + 10.0f;
    auto arrow = [&](const char* name, float x, const char* caption,
                     void (engine::ScrollSnap::*step)()) {
        GameObject& object =
            W::Element(name, parent, {0.5f, 0.5f}, position + glm::vec2{x, 0.0f}, kArrowSize);
        auto& back = object.AddComponent<engine::Image>();
        back.color = W::kButton;
        auto& button = object.AddComponent<engine::Button>();
        button.targetGraphic = &back;
        // The ref and the step are captured by value, because clicks come after Build has
        // returned.
        button.onClick.AddListener([turn, step] {
            if (engine::ScrollSnap* live = turn.Get())
                (live->*step)();
        });
        W::Label("Arrow", object, {0.0f, 0.0f}, kArrowSize, caption, 60.0f);
    };
    arrow("PreviousPage", -arrowX, "<", &engine::ScrollSnap::PreviousScreen);
    arrow("NextPage", arrowX, ">", &engine::ScrollSnap::NextScreen);

    engine::Text& count =
        W::Label("PageCount", parent, position + glm::vec2{0.0f, -size.y * 0.5f - 40.0f},
                 {300.0f, 60.0f}, "", 32.0f);
    pages.pageLabel = &count;
    auto& keeper = viewport.AddComponent<JournalPageCount>();
    keeper.scroller = &scroller;
    keeper.label = &count;
    return pages;
}

// Runs SetUp again with the data each view already holds; views that are gone or have no data are
// skipped.
void JournalPages::Refresh() const {
    for (const auto& view : views) {
        if (JournalEntryGUI* live = view.Get(); live && live->journalData)
            live->SetUp(*live->journalData);
    }
}

// Counts the flags held by the views, so call Refresh first when entries may have been unlocked
// elsewhere.
int JournalPages::UnlockedCount() const {
    return static_cast<int>(std::count_if(views.begin(), views.end(), [](const auto& view) {
        const JournalEntryGUI* live = view.Get();
        return live && live->isUnlocked;
    }));
}

void JournalPageCount::Update() {
    const engine::ScrollSnap* pages = scroller.Get();
    engine::Text* shown = label.Get();
    if (!pages || !shown)
        return;
    // currentPage counts from 0, hence the + 1; the max keeps a scroller without pages from
    // showing a total of 0.
    shown->text = std::to_string(pages->currentPage() + 1) + "/" +
                  std::to_string(std::max(1, pages->pageCount()));
}

}  // namespace game
