/*
 * Plays the tune as one routine, Music, that opens the lid, sounds, waits and shuts. A tap during
 * it stops the routine and runs the same StopMusic early. The handle and isPlaying together tell
 * which case a tap is.
 */
#include "game/house/props/MusicBox.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Waits.h"

namespace game {

void MusicBox::Start() {
    anim = gameObject().GetComponent<engine::Animator>();
}

void MusicBox::Clicked() {
    if (firstTime) {
        firstTime = false;
        if (meshRenderer && materialAfterInteraction)
            meshRenderer->SetSharedMaterial(materialAfterInteraction);
    }
    // isPlaying is cleared only by StopMusic, so a routine ended from elsewhere leaves it set; the
    // handle check then lets the tap start afresh.
    if (isPlaying && engine::Runtime::Current().routines().IsRunning(playing)) {
        // A stopped routine never reaches its own StopMusic, so it is called here.
        StopRoutine(playing);
        StopMusic();
        InteractionEnd();
        return;
    }
    playing = StartRoutine(Music());
}

engine::Routine MusicBox::Music() {
    isPlaying = true;
    Play(openBox);
    co_await engine::Wait(kOpeningTime);
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "musicBox");
    Play(playMusic);
    InteractionEnd();
    co_await engine::Wait(kTuneTime);
    StopMusic();
}

void MusicBox::StopMusic() {
    engine::AudioManager::Current().StopAllSoundsOfTransform(transform());
    Play(closeBox);
    isPlaying = false;
}

void MusicBox::Play(const std::string& clip) {
    if (engine::Animator* animator = anim.Get(); animator && !clip.empty()) {
        // A clip not finished when the next one starts gives way to it.
        for (const std::string* other : {&openBox, &playMusic, &closeBox})
            animator->ResetTrigger(*other);
        animator->SetTrigger(clip);
    }
}

}  // namespace game
