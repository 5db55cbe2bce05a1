/*
 * Starts one sound with the scene; the stop names only the group, not the variation played.
 */
#include "game/round/PlaySoundOnStart.h"

#include "engine/audio/AudioManager.h"

namespace game {

void PlaySoundOnStart::Start() {
    engine::AudioManager::Current().PlaySound(group, volume, variation);
}

void PlaySoundOnStart::OnDestroy() {
    if (stopWithScene)
        engine::AudioManager::Current().StopAllOfSound(group);
}

}  // namespace game
