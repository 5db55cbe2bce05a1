/*
 * Maps a value range onto a horizontal track. Drags and key moves both end in SetValue, which
 * cleans the value, moves the fill and handle and then tells listeners, so they see the new state.
 * The parts are placed by the value's fraction of the range.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Start() {
    PlaceParts();
}

float Slider::Clean(float value) const {
    // Ordered first because the range may run backwards and std::clamp needs its low bound first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A backward one works: 10 to 0 at 2.5 gives 0.75.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clean(value);
    PlaceParts();
}

void Slider::SetValue(float value) {
    const float cleaned = Clean(value);
    // Compared after cleaning, so a drag within one whole step raises no event.
    if (cleaned == value_)
        return;
    SetValueWithoutNotify(cleaned);
    onValueChanged.Invoke(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect || !IsInteractable())
        return;
    const UiRect area = rect->screenRect();
    if (area.size().x <= 0.0f)
        return;
    const float fraction = std::clamp((event.position.x - area.min.x) / area.size().x, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * fraction);
}

bool Slider::OnMove(MoveDirection direction) {
    if (direction != MoveDirection::Left && direction != MoveDirection::Right)
        return false;
    const float step = (maxValue - minValue) * keyStep;
    // Whole-number sliders move by at least 1: on 0 to 3 with a keyStep of 0.1, 0.3 would round to
    // 0 and the value would stay put.
    const float change = wholeNumbers ? std::max(1.0f, std::round(step)) : step;
    SetValue(value_ + (direction == MoveDirection::Right ? change : -change));
    // The press counts as used even at an end of the range, where the value stays.
    return true;
}

void Slider::PlaceParts() {
    const float fraction = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {fraction, 1.0f};
        fill->sizeDelta = {0.0f, 0.0f};
        fill->anchoredPosition = {0.0f, 0.0f};
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Slides from flush with the left end to flush with the right: never past the track.
        handle->anchorMin = {fraction, 0.5f};
        handle->anchorMax = {fraction, 0.5f};
        // With a centred pivot and a width of 40 the shift is +20 at fraction 0, 0 at 0.5 and -20
        // at 1.
        handle->anchoredPosition = {(0.5f - fraction) * handle->sizeDelta.x, 0.0f};
    }
}

}  // namespace engine
