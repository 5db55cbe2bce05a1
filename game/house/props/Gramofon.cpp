/*
 * Flips a record player on and off, with sound to match. Clicked sets the state at once and starts
 * a routine that holds isLocked for a second; switching on chains the song behind that same wait.
 */
#include "game/house/props/Gramofon.h"

#include "engine/audio/AudioManager.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"
#include "game/house/props/PropJournal.h"

namespace game {

void Gramofon::Start() {
    gramofon = gameObject().GetComponent<RecordPlayer>();
}

void Gramofon::Clicked() {
    auto& audio = engine::AudioManager::Current();
    // Tried on every tap, even a locked one, so the note does not depend on the switching.
    if (GameState::level == Level::Hospital && PropJournal::UnlockWithNote(journalEntryGramofon))
        audio.PlaySound3DAtTransform("fx", transform(), 1.0f, "paper");
    if (!isLocked) {
        if (turnOn) {
            if (gramofon)
                gramofon->recordPlayerActive = false;
            turnOn = false;
            audio.StopAllSoundsOfTransform(transform());
            StartRoutine(HoldLock());
        } else {
            if (gramofon)
                gramofon->recordPlayerActive = true;
            turnOn = true;
            StartRoutine(SwitchOn());
        }
    }
    // Ended at once: isLocked, not the interaction, keeps the next second's taps from switching.
    InteractionEnd();
}

engine::Routine Gramofon::HoldLock() {
    isLocked = true;
    co_await engine::Wait(kSwitchLock);
    isLocked = false;
}

// The song starts once the arm is down on the record.
engine::Routine Gramofon::SwitchOn() {
    co_await HoldLock();
    if (turnOn)
        engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f,
                                                               "frenchSong");
}

}  // namespace game
