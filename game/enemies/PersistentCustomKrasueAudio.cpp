#include "game/enemies/PersistentCustomKrasueAudio.h"

#include "engine/audio/AudioClip.h"

namespace game {

void PersistentCustomKrasueAudio::Start() {
    MakeDontDestroyOnLoad();
    customKrasueSound.reset();
}

}  // namespace game
