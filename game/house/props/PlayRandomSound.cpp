/*
 * Loops for as long as the component's routine lives, waiting first and playing after, so nothing
 * sounds at the start.
 */
#include "game/house/props/PlayRandomSound.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"

namespace game {

void PlayRandomSound::Start() {
    StartRoutine(Repeat());
}

engine::Routine PlayRandomSound::Repeat() {
    while (true) {
        // With 30 and 60 this draws 30 to 59; a high at or below the low leaves just the low.
        if (GameState::level == Level::School)
            interval = engine::Random::Range(schoolIntervalLow,
                                             std::max(schoolIntervalLow + 1, schoolIntervalHigh));
        // A zero interval would play every frame.
        co_await engine::Wait(static_cast<float>(std::max(1, interval)));
        engine::AudioManager::Current().PlaySound3DAtTransform(variationName, transform(), kVolume);
    }
}

}  // namespace game
