/*
 * Starts a sound per tap and leaves ending the interaction to the routine, 0.2 seconds later.
 */
#include "game/house/props/Piano.h"

#include "engine/audio/AudioManager.h"
#include "engine/routine/Waits.h"

namespace game {

void Piano::Clicked() {
    StartRoutine(Play());
}

engine::Routine Piano::Play() {
    engine::AudioManager::Current().PlaySound3DAtTransform("Piano", transform());
    co_await engine::Wait(kHoldTime);
    InteractionEnd();
}

}  // namespace game
