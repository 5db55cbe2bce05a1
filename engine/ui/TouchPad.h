#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// The look pad: a screen area where dragging a finger turns the view. It catches only
// fingers that land on no other control, and it does not count as interface for taps on
// the world, so a tap on the pad still reaches the object under it.
class TouchPad : public UiBehaviour {
public:
    bool interactable = true;
    bool visible = true;  ///< no drawing of its own; kept for symmetry with the joystick

    // Drag this frame [px]; zero in a frame without movement.
    glm::vec2 delta() const;
    bool isTouched() const { return touched_; }

    bool Accepts(const glm::vec2& position) const;  // interactable, shown and inside its rect
    void Begin(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void End(const PointerEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddDelta(const glm::vec2& delta);
    glm::vec2 delta_{0.0f};
    std::uint64_t deltaFrame_ = 0;
    bool touched_ = false;
};

}  // namespace engine
