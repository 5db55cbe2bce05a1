/*
 * Plays a single timed light scare from one tap. Clicked switches the tap collider off first, so
 * the routine isn't started twice by tapping, and LightSwitch then runs the whole sequence through
 * fixed delays.
 */
#include "game/house/furniture/Bathroom.h"

#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "game/core/Utils.h"
#include "game/house/BlackoutManager.h"

namespace game {

void Bathroom::Start() {
    if (!coll)
        coll = gameObject().GetComponent<engine::Collider>();
}

void Bathroom::Clicked() {
    if (engine::Collider* collider = coll.Get())
        collider->SetEnabled(false);
    InteractionEnd();
    StartRoutine(LightSwitch());
}

// The delays add up: the lights go off at 0, 0.35, 0.8 and 1.23 s, the bulb breaks at 1.73 s, and
// light and sparks come on together at 2.73 s.
engine::Routine Bathroom::LightSwitch() {
    using Bibloteka::Utils;
    // Asked each time: the level's light switch is not ours to keep across waits.
    auto lightsOn = [] { BlackoutManager::Instance().On(); };
    auto lightsOff = [] { BlackoutManager::Instance().Off(); };
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "bulb");
    lightsOff();
    co_await Utils::GetDelay(0.15f);
    lightsOn();
    co_await Utils::GetDelay(0.2f);
    lightsOff();
    co_await Utils::GetDelay(0.35f);
    lightsOn();
    co_await Utils::GetDelay(0.1f);
    lightsOff();
    co_await Utils::GetDelay(0.2f);
    lightsOn();
    co_await Utils::GetDelay(0.23f);
    lightsOff();
    co_await Utils::GetDelay(0.5f);
    // Ends what is left of the "bulb" sound, so it doesn't run on under the break.
    engine::AudioManager::Current().StopSoundGroupOfTransform(transform(), "fx");
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "bulb_break");
    co_await Utils::GetDelay(1.0f);
    lightsOn();
    if (engine::GameObject* effect = sparks.Get())
        effect->SetActive(true);
    co_await Utils::GetDelay(1.0f);
    if (engine::GameObject* effect = sparks.Get())
        effect->SetActive(false);
    // Last, since the routine was started on this component.
    gameObject().SetActive(false);
}

}  // namespace game
