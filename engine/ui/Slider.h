#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value picked by dragging along a bar from left (minimum) to right (maximum), or with the
// left and right keys while selected.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float keyStep = 0.1f;           ///< fraction of the range one key press moves
    Ref<RectTransform> fillRect;    ///< stretched from the left edge to the value
    Ref<RectTransform> handleRect;  ///< centred on the value
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    void SetValue(float value);  // clamped (and rounded); tells listeners when it changes
    void SetValueWithoutNotify(float value);

    bool WantsDrag() const override { return IsInteractable(); }
    bool DragsAtOnce() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool OnMove(MoveDirection direction) override;

protected:
    void Start() override;

private:
    float Clean(float value) const;
    void PlaceParts();
    float value_ = 0.0f;
};

}  // namespace engine
