/*
 * Blows the flame out in a timed routine that outlasts the click: the interaction lock is given
 * back at once, while isBlown bars a second blow until the routine ends.
 */
#include "game/house/Candle.h"

#include "engine/audio/AudioManager.h"
#include "engine/routine/Waits.h"

namespace game {

void Candle::Clicked() {
    if (!isBlown)
        StartRoutine(Blow());
    InteractionEnd();
}

engine::Routine Candle::Blow() {
    isBlown = true;
    if (fire)
        fire->SetActive(false);
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "candleBreath");
    // The waits add up: the flame is out for 0.5 + 3 = 3.5 s, and the candle can be blown again
    // after 4 s.
    co_await engine::Wait(kBreathLength);
    co_await engine::Wait(kDarkTime);
    if (fire)
        fire->SetActive(true);
    co_await engine::Wait(kRelightTime);
    isBlown = false;
}

}  // namespace game
