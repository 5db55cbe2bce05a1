#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CellScroller;

// One visible cell of a cell scroller. The scroller reuses cells: it tells a cell which item
// it now shows and where along the viewport it sits (0 = start, 1 = end, the selected item at
// the scroller's scrollOffset). Game cells override these to show their item.
class ScrollerCell : public Component {
public:
    int index() const { return index_; }
    virtual void UpdateContent(int /*index*/) {}
    // By default it slides the cell's rect along the scroller's axis.
    virtual void UpdatePosition(float position);

private:
    friend class CellScroller;
    Ref<CellScroller> scroller_;
    int index_ = -1;
};

}  // namespace engine
