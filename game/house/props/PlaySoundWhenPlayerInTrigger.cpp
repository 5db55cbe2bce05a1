/*
 * Runs a wait-then-play loop between the player's entering and leaving; the first sound comes only
 * after a full wait.
 */
#include "game/house/props/PlaySoundWhenPlayerInTrigger.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Waits.h"

namespace game {

void PlaySoundWhenPlayerInTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    // Clears a loop still running, so two never overlap.
    StopAllRoutines();
    routine = StartRoutine(Repeat());
}

void PlaySoundWhenPlayerInTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player"))
        StopAllRoutines();
}

engine::Routine PlaySoundWhenPlayerInTrigger::Repeat() {
    while (true) {
        // 5 and 15 give 5 to 14 seconds; a maximum not above the minimum gives just the minimum.
        const int wait = engine::Random::Range(intervalMin, std::max(intervalMin + 1, intervalMax));
        co_await engine::Wait(static_cast<float>(std::max(1, wait)));
        engine::AudioManager::Current().PlaySound3DAtTransform(variationName, transform());
    }
}

}  // namespace game
