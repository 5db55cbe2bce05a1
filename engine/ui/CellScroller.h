#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class ScrollerCell;

// A picker of many items through a few reused cells: a drag scrolls, a release snaps to the
// nearest item, and the item that comes to rest in the middle is the selection.
class CellScroller : public UiBehaviour {
public:
    bool horizontal = false;
    float cellInterval = 0.2f;  ///< spacing of items as a share of the viewport [0..1]
    float scrollOffset = 0.5f;  ///< where the selected item sits [0..1]
    float snapDuration = 0.3f;  ///< settling after a release [s] unscaled
    // Makes one cell under the given parent; called as more cells are needed.
    std::function<ScrollerCell*(GameObject& parent)> createCell;
    UiEvent<int> onSelectionChanged;  ///< the item that came to rest, when it changes

    void UpdateContents(int itemCount);
    int itemCount() const { return itemCount_; }
    float position() const { return position_; }  ///< in items; the selection when at rest
    int selectedIndex() const { return selected_; }
    bool isScrolling() const { return animating_ || dragging_; }
    float viewportLength() const;  ///< [reference units]

    void JumpTo(int index);
    void ScrollTo(int index, float seconds, std::function<void()> onComplete = {});
    void SelectCell(int index) { ScrollTo(index, snapDuration); }

    bool WantsDrag() const override { return isActiveAndEnabled() && itemCount_ > 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    void RefreshCells();
    void Settle();
    int Clamp(int index) const;

    std::vector<Ref<ScrollerCell>> cells_;
    int itemCount_ = 0;
    float position_ = 0.0f;
    int selected_ = 0;
    bool dragging_ = false;
    float dragStartPosition_ = 0.0f;
    bool animating_ = false;
    float animationFrom_ = 0.0f;
    float animationTo_ = 0.0f;
    float animationSeconds_ = 0.0f;
    float animationElapsed_ = 0.0f;
    std::function<void()> onComplete_;
};

}  // namespace engine
