/*
 * Starts without a clip, so reading it before a recording gives null.
 */
#include "game/enemies/PersistentCustomKrasueAudio.h"

#include "engine/audio/AudioClip.h"

namespace game {

void PersistentCustomKrasueAudio::Awake() {
    MakeDontDestroyOnLoad();
    customKrasueSound.reset();
}

}  // namespace game
