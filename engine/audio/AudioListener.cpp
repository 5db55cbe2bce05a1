/*
 * Gives the audio manager this object's transform while enabled, and clears the manager's listener
 * when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioManager::Current().SetListener(&transform());
}

void AudioListener::OnDisable() {
    AudioManager::Current().SetListener(nullptr);
}

}  // namespace engine
