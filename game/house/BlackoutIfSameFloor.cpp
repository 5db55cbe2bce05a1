/*
 * Subscribes to the same-floor message and, while Stutters has answered yes, asks FlickerPace in
 * every Update whether to flip the level's lights through BlackoutManager.
 */
#include "game/house/BlackoutIfSameFloor.h"

#include "game/core/Messenger.h"
#include "game/house/BlackoutManager.h"
#include "game/house/FlickerPace.h"

namespace game {

void BlackoutIfSameFloor::Start() {
    Messenger::addObserver(Messages::ENEMY_ON_THE_SAME_FLOOR, this,
                           &BlackoutIfSameFloor::EnemyOnTheSameFloor);
}

void BlackoutIfSameFloor::EnemyOnTheSameFloor(bool onTheSameFloor) {
    isEnemyOnTheSameFloor = Stutters(onTheSameFloor);
    // The last flip may have left the lights out, and Update stops flipping from here on, so they
    // have to be turned on now.
    if (!isEnemyOnTheSameFloor)
        BlackoutManager::Instance().On();
}

void BlackoutIfSameFloor::Update() {
    bool switchOff = false;
    if (!isEnemyOnTheSameFloor || !FlickerPace::Next(lastCheckTime, randomTime, switchOff))
        return;
    if (switchOff)
        BlackoutManager::Instance().Off();
    else
        BlackoutManager::Instance().On();
}

}  // namespace game
