/*
 * Drives a paged scroller with fingers and with page calls, and checks where it rests, which
 * change events it raises and which page receives a tap. The fixture's listeners write page
 * changes and Play presses into two vectors that the tests compare as whole sequences, so a
 * surplus event fails as surely as a missing one. The current page changes at the call, while the
 * slide towards it needs frames, so tests call Settle before they look at the resting position.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollSnap.h"

using engine::GameObject;
using engine::ScrollSnap;

namespace {

// The chapter scroller: four pages, each with a Play button, in a 1000 x 600 viewport.
class ScrollSnapTest : public UiFixture {
protected:
    ScrollSnapTest() {
        auto& viewport =
            Element("Chapters", nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 600.0f});
        viewport.AddComponent<engine::RectMask>();
        auto& content = GameObject::Create("Content", &viewport);
        content.AddComponent<engine::RectTransform>();
        for (int i = 0; i < 4; ++i) {
            auto& page = GameObject::Create("Chapter" + std::to_string(i), &content);
            page.AddComponent<engine::RectTransform>();
            auto& play = Element("Play", &page, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 150.0f});
            play.AddComponent<engine::Button>().onClick.AddListener(
                [this, i] { played.push_back(i); });
        }
        scroll = &viewport.AddComponent<ScrollSnap>();
        scroll->content = content.GetComponent<engine::RectTransform>();
        scroll->onPageChange.AddListener([this](int page) { pageChanges.push_back(page); });
        // Runs the scroller's first frame with its content and listener already in place, so the
        // tests start from a scroller at rest on page 0.
        runtime.StepFrames(1);
    }

    // 90 frames are 1.5 s at 60 frames a second, long enough for a slide to end.
    void Settle() { runtime.StepFrames(90); }

    // The middle of the 1920 x 1080 screen and of the viewport, where the Play button of a page at
    // rest lies.
    const glm::vec2 centre{960.0f, 540.0f};
    ScrollSnap* scroll = nullptr;
    std::vector<int> pageChanges;
    std::vector<int> played;
};

}  // namespace

TEST_F(ScrollSnapTest, ASwipeTurnsOnePageAndAShortDragSpringsBack) {
    struct Step {
        float swipe;  // finger movement to the right [px]
        int page;     // where it comes to rest
    };
    // The steps build on each other, each starting on the page where the last one ended. With
    // pages 1000 px wide, -1200 from page 1 leads to 1 + 1.2 = 2.2 and rests on 2; -1900 from page
    // 1 leads to 2.9 and rests on 3.
    const Step steps[] = {
        {-300.0f, 1},   // well past the threshold: next page
        {-100.0f, 1},   // a tenth of a page: springs back
        {-1200.0f, 2},  // more than a page: it rests where the finger left it
        {250.0f, 1},    // to the right: previous page
        {-1900.0f, 3},  // a long fling reaches the last page
        {-600.0f, 3},   // nothing lies beyond the last page
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.swipe);
        Drag(centre, centre + glm::vec2{step.swipe, 0.0f});
        Settle();
        EXPECT_EQ(scroll->currentPage(), step.page);
        EXPECT_TRUE(scroll->isSettled());
    }
    // The two swipes that end on the page they began on raise no event, and the fling from 1 to 3
    // does not report page 2 on its way.
    EXPECT_EQ(pageChanges, (std::vector<int>{1, 2, 1, 3}));
    EXPECT_TRUE(played.empty()) << "a swipe that began on a Play button does not press it";
}

TEST_F(ScrollSnapTest, ThePageInViewIsTheOneTapped) {
    scroll->GoToScreen(2);
    Settle();
    EXPECT_NEAR(scroll->scrollPosition(), 2.0f, 1e-3f);
    Tap(centre);
    EXPECT_EQ(played, std::vector<int>{2});
    EXPECT_EQ(scroll->Page(2)->name(), "Chapter2");
    EXPECT_EQ(scroll->Page(4), nullptr);
}

TEST_F(ScrollSnapTest, PageButtonsStopAtTheEnds) {
    scroll->PreviousScreen();
    EXPECT_EQ(scroll->currentPage(), 0);
    EXPECT_TRUE(pageChanges.empty());
    // No frame runs between the calls, so each must count from the page just chosen, not from the
    // scroll position. The last two calls find no further page and raise nothing.
    for (int i = 0; i < 5; ++i)
        scroll->NextScreen();
    EXPECT_EQ(scroll->currentPage(), 3);
    EXPECT_EQ(pageChanges, (std::vector<int>{1, 2, 3}));
    runtime.StepFrames(2);
    EXPECT_FALSE(scroll->isSettled()) << "it slides there, not jumps";
    Settle();
    EXPECT_TRUE(scroll->isSettled());
}

TEST_F(UiFixture, AScrollerStartsOnItsStartingScreenWithoutAChangeEvent) {
    auto& viewport = Element("Difficulty", nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 200.0f});
    auto& content = engine::GameObject::Create("Content", &viewport);
    content.AddComponent<engine::RectTransform>();
    for (int i = 0; i < 5; ++i)
        engine::GameObject::Create("Level" + std::to_string(i), &content)
            .AddComponent<engine::RectTransform>();
    auto& scroll = viewport.AddComponent<ScrollSnap>();
    scroll.content = content.GetComponent<engine::RectTransform>();
    // Set before the first frame, with the listener attached too, so that an event raised while
    // starting up would be counted.
    scroll.startingScreen = 2;
    int changes = 0;
    scroll.onPageChange.AddListener([&](int) { ++changes; });
    runtime.StepFrames(1);
    EXPECT_EQ(scroll.currentPage(), 2);
    // Exactly 2 after a single frame: the scroller is placed on its starting page and does not
    // slide there from 0.
    EXPECT_FLOAT_EQ(scroll.scrollPosition(), 2.0f);
    EXPECT_EQ(changes, 0);
    scroll.NextScreen();
    EXPECT_EQ(changes, 1);
}
