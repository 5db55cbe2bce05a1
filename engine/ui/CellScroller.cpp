/*
 * Shows a long list through a small pool of reused cells. Dragging, jumping and animating all
 * change `position_`, a fractional item index, and RefreshCells then places the cells around it.
 * Settle turns the position into a selection when a jump or an animation ends, and reports it only
 * if it changed.
 */
#include "engine/ui/CellScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollerCell.h"

namespace engine {

int CellScroller::Clamp(int index) const {
    // An empty list gives 0, so callers must still check the count.
    return std::clamp(index, 0, std::max(0, itemCount_ - 1));
}

float CellScroller::viewportLength() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect)
        return 0.0f;
    const glm::vec2 size = rect->screenRect().size() / rect->scaleFactor();
    return horizontal ? size.x : size.y;
}

void CellScroller::UpdateContents(int itemCount) {
    itemCount_ = std::max(0, itemCount);
    // Shrinking from 10 items to 4 pulls position 9 back to 3. The selection follows without
    // onSelectionChanged.
    position_ = std::clamp(position_, 0.0f, static_cast<float>(std::max(0, itemCount_ - 1)));
    selected_ = Clamp(selected_);
    for (auto& cell : cells_) {
        if (ScrollerCell* live = cell.Get())
            live->index_ = -1;  // contents may have changed under the same index
    }
    RefreshCells();
}

void CellScroller::JumpTo(int index) {
    animating_ = false;
    position_ = static_cast<float>(Clamp(index));
    Settle();
    RefreshCells();
}

void CellScroller::ScrollTo(int index, float seconds, std::function<void()> onComplete) {
    animationFrom_ = position_;
    animationTo_ = static_cast<float>(Clamp(index));
    animationSeconds_ = std::max(0.0f, seconds);
    animationElapsed_ = 0.0f;
    // Replaces the callback of a scroll still under way, which then never runs.
    onComplete_ = std::move(onComplete);
    animating_ = true;
    // With no time to wait, the scroll and its callback finish inside this call.
    if (animationSeconds_ == 0.0f)
        Update();
}

void CellScroller::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    animating_ = false;
    dragStartPosition_ = position_;
}

void CellScroller::OnDrag(const PointerEvent& event) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!dragging_ || !rect || cellInterval <= 0.0f)
        return;
    const glm::vec2 moved = (event.position - event.pressPosition) / rect->scaleFactor();
    const float along = horizontal ? -moved.x : moved.y;
    // A viewport of 600 with interval 0.25 has items 150 long, so a drag of 300 moves two.
    const float items = along / std::max(1.0f, viewportLength() * cellInterval);
    // Measured from the drag's start rather than summed up, with half an item of overshoot at
    // either end.
    position_ = std::clamp(dragStartPosition_ + items, -0.5f, itemCount_ - 0.5f);
    RefreshCells();
}

void CellScroller::OnEndDrag(const PointerEvent& event) {
    OnDrag(event);
    dragging_ = false;
    SelectCell(static_cast<int>(std::lround(position_)));
}

void CellScroller::Update() {
    if (animating_) {
        animationElapsed_ += Time::unscaledDeltaTime();
        const float t =
            animationSeconds_ > 0.0f ? std::min(1.0f, animationElapsed_ / animationSeconds_) : 1.0f;
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // ease out
        position_ = animationFrom_ + (animationTo_ - animationFrom_) * eased;
        if (t >= 1.0f) {
            animating_ = false;
            position_ = animationTo_;
            Settle();
            // Moved out and cleared first, so the callback can start another ScrollTo without
            // losing the new callback.
            if (auto done = std::move(onComplete_)) {
                onComplete_ = nullptr;
                done();
            }
        }
    }
    RefreshCells();
}

void CellScroller::Settle() {
    const int now = Clamp(static_cast<int>(std::lround(position_)));
    if (now == selected_)
        return;
    selected_ = now;
    onSelectionChanged.Invoke(now);
}

void CellScroller::RefreshCells() {
    if (cellInterval <= 0.0f)
        return;
    // Interval 0.25 needs 4 cells to fill the view, plus 2 for the edges. The pool grows but never
    // shrinks.
    const int wanted = static_cast<int>(std::ceil(1.0f / cellInterval)) + 2;
    while (static_cast<int>(cells_.size()) < wanted && createCell) {
        ScrollerCell* cell = createCell(gameObject());
        if (!cell)
            break;
        cell->scroller_ = this;
        cells_.push_back(cell);
    }
    // Position 5, offset 0.5 and interval 0.25 give 5 - 2 - 1 = 2, one item before the view's
    // start.
    const int first = static_cast<int>(std::floor(position_ - scrollOffset / cellInterval)) - 1;
    for (int slot = 0; slot < static_cast<int>(cells_.size()); ++slot) {
        ScrollerCell* cell = cells_[static_cast<std::size_t>(slot)].Get();
        if (!cell)
            continue;
        // Each item keeps the same cell while it is in view: slot = index modulo the pool.
        const int pool = static_cast<int>(cells_.size());
        // With first 2 and 6 cells, slot 0 gets item 6 and slot 2 gets item 2. Adding `pool` keeps
        // the remainder from going negative.
        int index = first + ((slot - first) % pool + pool) % pool;
        const float along = (static_cast<float>(index) - position_) * cellInterval + scrollOffset;
        const bool shown = index >= 0 && index < itemCount_ && along >= -cellInterval &&
                           along <= 1.0f + cellInterval;
        if (cell->gameObject().activeSelf() != shown)
            cell->gameObject().SetActive(shown);
        if (!shown)
            continue;
        // Content is filled only when the item changes; the -1 set by UpdateContents forces it.
        if (cell->index_ != index) {
            cell->index_ = index;
            cell->UpdateContent(index);
        }
        cell->UpdatePosition(along);
    }
}

}  // namespace engine
