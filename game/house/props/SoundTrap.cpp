/*
 * Plays a sound when a collider enters, if enough time has passed since the last trap sound and a
 * percentage roll succeeds. The time is static and tagged with its run, so one left from an
 * earlier run counts as none.
 */
#include "game/house/props/SoundTrap.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/Utils.h"

namespace game {

std::optional<double> SoundTrap::LastTimePlayed() {
    if (lastTimeRun_ != engine::Runtime::generation())
        return std::nullopt;
    return lastTimePlayed_;
}

void SoundTrap::OnTriggerEnter(engine::Collider&) {
    const double now = engine::Time::time();
    const std::optional<double> last = LastTimePlayed();
    if (last && now - *last <= playingInterval)
        return;
    if (!Bibloteka::Utils::Probability(chance))
        return;
    engine::AudioManager::Current().PlaySound3DAtTransform(soundGroup, transform());
    // Set only after a sound, so a failed roll does not start the wait.
    lastTimePlayed_ = now;
    lastTimeRun_ = engine::Runtime::generation();
}

}  // namespace game
