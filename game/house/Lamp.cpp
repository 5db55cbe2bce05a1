#include "game/house/Lamp.h"

#include "game/core/Messenger.h"
#include "game/house/BlackoutManager.h"
#include "game/house/FlickerPace.h"
#include "game/house/FloorManager.h"

namespace game {

void Lamp::Start() {
    Messenger::addObserver(Messages::ENEMY_ON_THE_SAME_FLOOR, this, &Lamp::EnemyOnTheSameFloor);
}

void Lamp::EnemyOnTheSameFloor(bool onTheSameFloor) {
    isEnemyOnTheSameFloor =
        onTheSameFloor && FloorManager::Instance().GetPlayerFloor() == kUpperFloor;
    if (!isEnemyOnTheSameFloor)
        BlackoutManager::Instance().On();
}

void Lamp::Update() {
    bool switchOff = false;
    if (!isEnemyOnTheSameFloor || !FlickerPace::Next(lastCheckTime, randomTime, switchOff))
        return;
    if (switchOff)
        BlackoutManager::Instance().Off();
    else
        BlackoutManager::Instance().On();
}

}  // namespace game
