/*
 * Rolls a chance when the player enters the trigger on a floor without the enemy, and on success
 * turns the leaf out and back in a routine.
 */
#include "game/house/doors/ShuttingDoor.h"

#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"

namespace game {

void ShuttingDoor::Start() {
    leaf_.Bind(doorMesh.Get());
    baseRotation = leaf_.yaw();
}

void ShuttingDoor::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    // A scare only where the monster cannot be the cause.
    if (FloorManager::Instance().IsEnemyOnTheFloor())
        return;
    if (Bibloteka::Utils::Probability(kSlamChance))
        StartRoutine(CreakAndSlam());
}

engine::Routine ShuttingDoor::CreakAndSlam() {
    // TurnTo doesn't wait, so the delay below runs alongside the creak. From a resting yaw of 10
    // the leaf heads for 100 and then returns to 10.
    leaf_.TurnTo(baseRotation + static_cast<float>(rotation), kCreakTime);
    engine::AudioManager::Current().PlaySound3DAtTransform("door", transform());
    co_await Bibloteka::Utils::GetDelay(kHoldOpenTime);
    leaf_.TurnTo(baseRotation, kSlamTime);
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "doorSlam");
}

}  // namespace game
