/*
 * Scales the object up and back along half a sine wave each time the trigger arrives; a trigger
 * during a run starts it over.
 */
#include "game/house/FoundItemHighlight.h"

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void FoundItemHighlight::Awake() {
    restingScale_ = transform().localScale();
}

void FoundItemHighlight::SetTrigger(const std::string& trigger) {
    if (trigger != kHighlightTrigger)
        return;
    elapsed_ = 0.0f;
    ++highlightsPlayed_;
}

void FoundItemHighlight::LateUpdate() {
    if (!IsPlaying())
        return;
    elapsed_ += engine::Time::deltaTime();
    // The cap at 1 makes the last frame land on sin(pi), about 0, so the icon ends at its resting
    // size even after a long frame. Halfway the sine is 1 and the default scale 1 + 0.3 * 1 = 1.3.
    const float progress = std::fmin(elapsed_ / duration, 1.0f);
    const float swell = std::sin(progress * 3.14159265f);  // 0 -> 1 -> 0
    transform().SetLocalScale(restingScale_ * (1.0f + (peakScale - 1.0f) * swell));
}

}  // namespace game
