#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that takes presses or drags from the event system. The event system looks for
// one up the hierarchy from the graphic that was hit.
class UiBehaviour : public Component {
public:
    virtual bool WantsPress() const { return false; }
    virtual bool WantsDrag() const { return false; }
    // A drag that starts with the press (sliders, sticks) instead of after a short move.
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
