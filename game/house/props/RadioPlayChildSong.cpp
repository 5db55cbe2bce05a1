/*
 * Flips between playing the song and silence with each tap, isPlaying remembering which; the first
 * tap also puts on the changed material, and it stays on through later switching.
 */
#include "game/house/props/RadioPlayChildSong.h"

#include "engine/audio/AudioManager.h"

namespace game {

void RadioPlayChildSong::Clicked() {
    if (isFirstTime) {
        isFirstTime = false;
        if (meshRenderer && materialAfterInteraction)
            meshRenderer->SetSharedMaterial(materialAfterInteraction);
    }
    auto& audio = engine::AudioManager::Current();
    if (isPlaying) {
        audio.StopAllSoundsOfTransform(transform());
        isPlaying = false;
    } else {
        audio.PlaySound3DAtTransform("school", transform(), 1.0f, "abc");
        isPlaying = true;
    }
    InteractionEnd();
}

}  // namespace game
