/*
 * Sums finger movement per frame for others to read through delta(). The sum is stamped with its
 * frame number, so it goes stale by itself and needs no reset each frame. The pad is registered
 * with the UI system only between OnEnable and OnDisable.
 */
#include "engine/ui/TouchPad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void TouchPad::OnEnable() {
    UiSystem::Current().AddTouchPad(*this);
}

void TouchPad::OnDisable() {
    touched_ = false;
    UiSystem::Current().RemoveTouchPad(*this);
}

glm::vec2 TouchPad::delta() const {
    return deltaFrame_ == Time::frameCount() ? delta_ : glm::vec2{0.0f};
}

bool TouchPad::Accepts(const glm::vec2& position) const {
    if (!interactable || !visible || !isActiveAndEnabled() || !EventSystem::Current().touchMode())
        return false;
    const auto* rect = gameObject().GetComponent<RectTransform>();
    return rect && rect->screenRect().Contains(position);
}

void TouchPad::AddDelta(const glm::vec2& delta) {
    // The first movement of a frame starts a new sum; moves of 3 px and 4 px in one frame then
    // read as 7.
    if (deltaFrame_ != Time::frameCount()) {
        deltaFrame_ = Time::frameCount();
        delta_ = glm::vec2{0.0f};
    }
    delta_ += delta;
}

void TouchPad::Begin(const PointerEvent&) {
    touched_ = true;
}

void TouchPad::Move(const PointerEvent& event) {
    if (touched_ && interactable)
        AddDelta(event.delta);
}

void TouchPad::End(const PointerEvent&) {
    touched_ = false;
}

}  // namespace engine
