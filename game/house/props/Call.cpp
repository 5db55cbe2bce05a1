/*
 * Answers or hangs up on a tap, sounding at the linked phone, or at itself without one.
 */
#include "game/house/props/Call.h"

#include "engine/audio/AudioManager.h"

namespace game {

void Call::Clicked() {
    auto& audio = engine::AudioManager::Current();
    Phone* line = phone.Get();
    engine::Transform& at = line ? line->transform() : transform();
    // The ring was played on the phone's transform, so it is stopped there.
    audio.StopAllSoundsOfTransform(at);
    if (firstTime) {
        firstTime = false;
        audio.PlaySound3DAtTransform("fx", at, 1.0f, "rickroll");
        if (line)
            line->Answered();
    } else {
        audio.PlaySound3DAtTransform("fx", at, 1.0f, "phonePutDown");
        if (line && line->phoneCollider)
            line->phoneCollider->SetEnabled(false);
    }
    InteractionEnd();
}

}  // namespace game
