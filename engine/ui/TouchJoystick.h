#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class CanvasGroup;
class RectTransform;

enum class JoystickMode { Fixed, Dynamic };

// The on-screen movement stick. Fixed: it stays where it was laid out. Dynamic: a finger in its
// touch region moves the stick to where the thumb lands. Shown only in touch mode and while
// visible; hidden it neither draws nor catches fingers.
class TouchJoystick : public UiBehaviour {
public:
    Ref<RectTransform> handle;  ///< the knob, a child of the stick's background
    float handleRange = 1.0f;   ///< how far the knob travels, in background radii
    float deadZone = 0.1f;      ///< direction below this length counts as none [0..1]
    JoystickMode mode = JoystickMode::Fixed;
    bool interactable = true;
    bool visible = true;

    glm::vec2 direction() const { return direction_; }  ///< each axis in [-1..1]
    bool isHeld() const { return held_; }

    // Where a dynamic stick's region was touched: the stick jumps there and takes the finger.
    void PlaceAt(const PointerEvent& event);

    bool WantsPress() const override { return IsUsable(); }
    bool WantsDrag() const override { return IsUsable(); }
    bool DragsAtOnce() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool IsUsable() const;
    void Show();
    Ref<CanvasGroup> group_;
    glm::vec2 direction_{0.0f};
    bool held_ = false;
};

}  // namespace engine
