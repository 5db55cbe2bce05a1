#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;

enum class NavigationMode { None, Automatic, Explicit };

// The keyboard and controller neighbours of a control.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<class Selectable> up;
    Ref<class Selectable> down;
    Ref<class Selectable> left;
    Ref<class Selectable> right;
};

// A control the player can press or reach with the keyboard or a controller. It tints its
// target graphic by state, and frames it while selected so that keys and pad show where they
// are; the disabled look is what a non-interactable control shows.
class Selectable : public UiBehaviour {
public:
    Ref<Graphic> targetGraphic;
    Navigation navigation;
    glm::vec4 normalColor{1.0f};
    glm::vec4 selectedColor{0.9f, 0.9f, 0.9f, 1.0f};
    glm::vec4 pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    glm::vec4 selectedOutlineColor{1.0f, 0.86f, 0.35f, 1.0f};
    float selectedOutlineWidth = 6.0f;  ///< [reference units]
    float fadeDuration = 0.1f;          ///< colour change between states [s] unscaled

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself and allowed by every canvas group above, and active.
    bool IsInteractable() const;
    // Shows the look of the present state at once (after being hidden, say).
    void RefreshLook();
    glm::vec4 currentTint() const { return tint_; }
    bool isPressed() const { return pressed_; }
    bool isSelected() const;

    // The neighbour in a direction: explicit, or the nearest control that way.
    Selectable* FindSelectable(MoveDirection direction) const;

    bool WantsPress() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    // Keyboard and controller: a direction press while selected; true when used up here.
    virtual bool OnMove(MoveDirection) { return false; }
    virtual void OnSubmit() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    glm::vec4 TargetTint() const;
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    glm::vec4 tint_{1.0f};
};

}  // namespace engine
