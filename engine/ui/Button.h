#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that does something when tapped, clicked or submitted.
class Button : public Selectable {
public:
    // Invoke() fires the handlers whatever the button's state, as a key binding does.
    UiEvent<> onClick;

    void OnPointerClick(const PointerEvent&) override;
    void OnSubmit() override;
};

}  // namespace engine
