/*
 * Holds an on/off state and mirrors it in the check graphic's enabled flag. Clicks and submits
 * both flip it through SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheck();
}

void Toggle::Start() {
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* check = checkGraphic.Get())
        check->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    // State and graphic change before the listeners run, so a handler that reads isOn() gets the
    // new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
    if (IsInteractable())
        SetIsOn(!isOn_);
}

}  // namespace engine
