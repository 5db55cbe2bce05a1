/*
 * Turns a cell's place along the viewport into an offset of its rect.
 */
#include "engine/ui/ScrollerCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CellScroller.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollerCell::UpdatePosition(float position) {
    const CellScroller* owner = scroller_.Get();
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!owner || !rect)
        return;
    // Counted from the middle: on a viewport 400 long, 0.25 gives -100 and 0.5 gives 0.
    const float along = (position - 0.5f) * owner->viewportLength();
    // Vertical pickers run from the top down.
    rect->anchoredPosition = owner->horizontal ? glm::vec2{along, 0.0f} : glm::vec2{0.0f, -along};
}

}  // namespace engine
