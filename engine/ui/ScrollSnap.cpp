/*
 * Keeps a target page and a fractional scroll position, both counted in pages, and places the
 * content and its children from them. Dragging writes the position directly; on release a target
 * is chosen, and Update eases the position towards it. After Start the target changes only through
 * GoToScreen, which clamps it and raises the event. Inactive children take no page number, and
 * counting, lookup and layout all follow that rule.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kOverscroll = 0.3f;  // pages a drag may pull past either end
}

int ScrollSnap::pageCount() const {
    const RectTransform* pages = content.Get();
    if (!pages)
        return 0;
    int count = 0;
    for (const GameObject* child : pages->gameObject().children())
        count += child->activeSelf() ? 1 : 0;
    return count;
}

GameObject* ScrollSnap::Page(int index) const {
    const RectTransform* pages = content.Get();
    if (!pages || index < 0)
        return nullptr;
    for (GameObject* child : pages->gameObject().children()) {
        // The index drops only on active children: with the middle of three inactive, Page(1) is
        // the third.
        if (child->activeSelf() && index-- == 0)
            return child;
    }
    return nullptr;
}

bool ScrollSnap::isSettled() const {
    return !dragging_ && std::abs(position_ - static_cast<float>(currentPage_)) < 1e-3f;
}

// Showing the starting page is not a change of page: listeners hear only what follows.
void ScrollSnap::Start() {
    started_ = true;
    const int count = pageCount();
    currentPage_ = count > 0 ? std::clamp(startingScreen, 0, count - 1) : 0;
    position_ = static_cast<float>(currentPage_);
    Layout();
}

void ScrollSnap::NextScreen() {
    GoToScreen(currentPage_ + 1);
}

void ScrollSnap::PreviousScreen() {
    GoToScreen(currentPage_ - 1);
}

void ScrollSnap::GoToScreen(int page, bool instant) {
    const int count = pageCount();
    if (count == 0)
        return;
    page = std::clamp(page, 0, count - 1);
    if (!started_) {
        startingScreen = page;  // asked before it started: that is where it starts
        return;
    }
    if (instant)
        position_ = static_cast<float>(page);
    const bool changed = page != currentPage_;
    // Stored before the event so that listeners read the new page; the slide itself may still be
    // running.
    currentPage_ = page;
    Layout();
    if (changed)
        onPageChange.Invoke(page);
}

float ScrollSnap::PageLengthPixels() const {
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!viewport)
        return 1.0f;
    const glm::vec2 size = viewport->screenRect().size();
    return std::max(1.0f, horizontal ? size.x : size.y);
}

void ScrollSnap::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    dragStartPosition_ = position_;
}

void ScrollSnap::OnDrag(const PointerEvent& event) {
    if (!dragging_)
        return;
    // Measured from the press rather than summed from deltas, so the position stays tied to the
    // pointer even after being held at a limit. Moving 100 pixels left on a 400 pixel page adds
    // 0.25.
    const glm::vec2 moved = event.position - event.pressPosition;
    // Swiping left shows the next page; on a vertical scroller, swiping up does.
    const float pages = (horizontal ? -moved.x : moved.y) / PageLengthPixels();
    const float last = static_cast<float>(std::max(0, pageCount() - 1));
    position_ = std::clamp(dragStartPosition_ + pages, -kOverscroll, last + kOverscroll);
    Layout();
}

void ScrollSnap::OnEndDrag(const PointerEvent& event) {
    // Takes in the release point, and has to come first because OnDrag does nothing once dragging_
    // is cleared.
    OnDrag(event);
    dragging_ = false;
    const float moved = position_ - dragStartPosition_;
    const int from = currentPage_;
    // Passing the threshold turns at least one page: a drag from 1 to 1.2 rounds to 1 but goes to
    // 2. A longer drag lands on the nearest page.
    if (moved > swipeThreshold)
        GoToScreen(std::max(from + 1, static_cast<int>(std::floor(position_ + 0.5f))));
    else if (moved < -swipeThreshold)
        GoToScreen(std::min(from - 1, static_cast<int>(std::floor(position_ + 0.5f))));
    else
        GoToScreen(from);
}

void ScrollSnap::Update() {
    if (!dragging_) {
        const float target = static_cast<float>(currentPage_);
        // A share of the remaining distance: speed 12 at 60 frames a second covers a fifth per
        // frame. The cap keeps a long frame from overshooting.
        const float step = std::min(1.0f, transitionSpeed * Time::unscaledDeltaTime());
        position_ += (target - position_) * step;
        if (std::abs(target - position_) < 1e-3f)
            position_ = target;
    }
    Layout();
}

void ScrollSnap::Layout() {
    RectTransform* pages = content.Get();
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!pages || !viewport)
        return;
    const float pageLength = PageLengthPixels() / viewport->scaleFactor();  // reference units
    // Resets the offset too, so it comes before the scroll offset is set. At position 1.5 with
    // 800-unit pages the content sits at -1200, and page 2, placed at 1600, appears at 400.
    pages->SetStretched();
    pages->anchoredPosition = horizontal ? glm::vec2{-position_ * pageLength, 0.0f}
                                         : glm::vec2{0.0f, position_ * pageLength};
    int index = 0;
    for (GameObject* child : pages->gameObject().children()) {
        if (!child->activeSelf())
            continue;
        if (auto* page = child->GetComponent<RectTransform>()) {
            page->SetStretched();
            const float at = static_cast<float>(index) * pageLength;
            page->anchoredPosition = horizontal ? glm::vec2{at, 0.0f} : glm::vec2{0.0f, -at};
        }
        ++index;
    }
}

}  // namespace engine
