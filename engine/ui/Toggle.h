#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off control; its check graphic shows while it is on.
class Toggle : public Selectable {
public:
    Ref<Graphic> checkGraphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // tells the listeners when it changes
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent&) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void Start() override;  // the check graphic is often wired after the toggle is made

private:
    void ShowCheck();
    bool isOn_ = false;
};

}  // namespace engine
