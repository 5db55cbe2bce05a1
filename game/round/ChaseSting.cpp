/*
 * Plays the chase sound on CHASE messages, at most once per quiet time, from Start until
 * OnDestroy.
 */
#include "game/round/ChaseSting.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "game/core/Messenger.h"

namespace game {

void ChaseSting::Start() {
    Messenger::addObserver(Messages::CHASE, this, &ChaseSting::OnChase);
}

void ChaseSting::OnDestroy() {
    Messenger::removeObserver(Messages::CHASE, this, &ChaseSting::OnChase);
    engine::AudioManager::Current().StopAllOfSound(kGroup);  // the round's music ends with it
}

void ChaseSting::OnChase(bool chasing) {
    const double now = engine::Time::time();
    // A skipped chase leaves lastSting_ alone: after a sting at 100 s, a chase at 105 s stays
    // silent and one at 108 s sounds.
    if (!chasing || now < lastSting_ + quietAfter)
        return;
    lastSting_ = now;
    engine::AudioManager::Current().PlaySound(kGroup, volume, kVariation);
}

}  // namespace game
