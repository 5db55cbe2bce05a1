/*
 * Prints once: the tap disables the collider, and a routine shows the hidden page later.
 */
#include "game/house/props/Printer.h"

#include "engine/audio/AudioManager.h"
#include "engine/routine/Waits.h"

namespace game {

void Printer::Start() {
    if (page)
        page->SetActive(false);
}

void Printer::Clicked() {
    if (coll)
        coll->SetEnabled(false);
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "printer");
    // Ended before the wait, so the player is not held through the 5.5 seconds.
    InteractionEnd();
    StartRoutine(Print());
}

engine::Routine Printer::Print() {
    co_await engine::Wait(kPrintTime);
    if (page)
        page->SetActive(true);
    if (pageAnimation)
        pageAnimation->SetTrigger(pageClip);
}

}  // namespace game
