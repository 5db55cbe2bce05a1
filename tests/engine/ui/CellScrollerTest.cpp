#include "UiFixture.h"
#include "engine/ui/CellScroller.h"
#include "engine/ui/ScrollerCell.h"

using engine::CellScroller;
using engine::GameObject;

namespace {

// A picker cell that remembers what it was told.
class PickerCell : public engine::ScrollerCell {
public:
    void UpdateContent(int index) override {
        shown = index;
        ++contentUpdates;
    }
    void UpdatePosition(float position) override {
        lastPosition = position;
        ScrollerCell::UpdatePosition(position);
    }
    int shown = -1;
    int contentUpdates = 0;
    float lastPosition = -1.0f;
};

// The monster picker: seven monsters in a 300 x 500 column, one in five of its height apart.
class CellScrollerTest : public UiFixture {
protected:
    CellScrollerTest() {
        auto& view = Element("Monsters", nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 500.0f});
        picker = &view.AddComponent<CellScroller>();
        picker->createCell = [this](GameObject& parent) {
            auto& cell = Element("Cell", &parent, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 100.0f});
            cells.push_back(&cell.AddComponent<PickerCell>());
            return cells.back();
        };
        picker->onSelectionChanged.AddListener([this](int index) { selections.push_back(index); });
        picker->UpdateContents(7);
        runtime.StepFrames(1);
    }

    PickerCell* CellShowing(int index) {
        for (auto* cell : cells) {
            if (cell->gameObject().activeSelf() && cell->shown == index)
                return cell;
        }
        return nullptr;
    }

    CellScroller* picker = nullptr;
    std::vector<PickerCell*> cells;
    std::vector<int> selections;
};

}  // namespace

TEST_F(CellScrollerTest, AFewCellsShowTheItemsAroundTheSelection) {
    EXPECT_EQ(cells.size(), 7u) << "one viewport of cells plus one at each end";
    ASSERT_NE(CellShowing(0), nullptr);
    EXPECT_FLOAT_EQ(CellShowing(0)->lastPosition, 0.5f);
    EXPECT_FLOAT_EQ(CellShowing(2)->lastPosition, 0.9f);
    EXPECT_EQ(CellShowing(0)->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition,
              glm::vec2(0.0f, 0.0f));
    EXPECT_NEAR(
        CellShowing(1)->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y,
        -100.0f, 1e-3f)
        << "the next item sits below";
}

TEST_F(CellScrollerTest, ADragScrollsAndTheReleaseSnapsToTheNearestItem) {
    // Up by 2.4 items (100 px each at this screen size): rests on item 2.
    Drag({960.0f, 500.0f}, {960.0f, 740.0f});
    EXPECT_TRUE(picker->isScrolling());
    runtime.StepFrames(30);
    EXPECT_FALSE(picker->isScrolling());
    EXPECT_FLOAT_EQ(picker->position(), 2.0f);
    EXPECT_EQ(picker->selectedIndex(), 2);
    EXPECT_EQ(selections, std::vector<int>{2});
    ASSERT_NE(CellShowing(2), nullptr);
    EXPECT_FLOAT_EQ(CellShowing(2)->lastPosition, 0.5f);

    // Past the last item it stops on the last.
    Drag({960.0f, 300.0f}, {960.0f, 1000.0f});
    runtime.StepFrames(30);
    EXPECT_EQ(picker->selectedIndex(), 6);
}

TEST_F(CellScrollerTest, ScrollingToAnItemTakesItsTimeThenReports) {
    bool done = false;
    picker->ScrollTo(5, 1.0f, [&] { done = true; });
    runtime.StepFrames(30);
    EXPECT_FALSE(done);
    EXPECT_GT(picker->position(), 2.0f);
    EXPECT_LT(picker->position(), 5.0f);
    runtime.StepFrames(31);
    EXPECT_TRUE(done);
    EXPECT_EQ(selections, std::vector<int>{5});

    // Cells are reused: an item that stays in view is not refilled.
    const int updates = CellShowing(5)->contentUpdates;
    picker->JumpTo(4);
    EXPECT_EQ(CellShowing(5)->contentUpdates, updates);
    picker->UpdateContents(3);  // fewer items: the selection moves inside the list
    EXPECT_EQ(picker->selectedIndex(), 2);
    EXPECT_EQ(CellShowing(4), nullptr);
}
