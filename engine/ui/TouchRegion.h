#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class TouchJoystick;

// The screen area of a dynamic joystick: a finger landing here brings the stick to it. Only
// interactable while the dynamic joystick is chosen.
class TouchRegion : public UiBehaviour {
public:
    Ref<TouchJoystick> joystick;
    bool interactable = true;

    bool WantsPress() const override;
    bool WantsDrag() const override { return WantsPress(); }
    bool DragsAtOnce() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    // Catches fingers only while it can use them, so a fixed stick's region lets taps through.
    void LateUpdate() override;
};

}  // namespace engine
