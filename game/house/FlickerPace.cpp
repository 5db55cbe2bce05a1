/*
 * Keeps no state between calls: the timer belongs to the caller, so each caller flickers at its
 * own pace.
 */
#include "game/house/FlickerPace.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

bool FlickerPace::Next(float& lastCheckTime, float& randomTime, bool& switchOff) {
    const auto now = static_cast<float>(engine::Time::time());
    if (now <= lastCheckTime + randomTime)
        return false;
    // Both results can repeat, so a dark or lit spell may last over several gaps.
    switchOff = engine::Random::RangeInclusive(0, 1) == 1;
    lastCheckTime = now;
    randomTime = engine::Random::Range(kShortestGap, kLongestGap);
    return true;
}

}  // namespace game
