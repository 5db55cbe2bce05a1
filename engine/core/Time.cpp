/*
 * Moves the shared clock on by one frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float unscaledDelta) {
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    ++state_.frameCount;
    state_.unscaledDeltaTime = unscaledDelta;
    // The cap comes before the scale: with the default cap, 0.5 s at timeScale 2 gives 2/3 s.
    state_.deltaTime = std::min(unscaledDelta, state_.maximumDeltaTime) * state_.timeScale;
    state_.time += state_.deltaTime;
    state_.unscaledTime += unscaledDelta;
    state_.timeSinceLevelLoad += state_.deltaTime;
}

}  // namespace engine
