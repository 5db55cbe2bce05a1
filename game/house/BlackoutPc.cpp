/*
 * Listens for the same-floor message and, while the screen is armed, uses each flip from
 * FlickerPace to change the screen material and the level's lights together: blue goes with lights
 * out, black with lights on.
 */
#include "game/house/BlackoutPc.h"

#include "game/core/Messenger.h"
#include "game/house/BlackoutManager.h"
#include "game/house/FlickerPace.h"
#include "game/house/FloorManager.h"

namespace game {

void BlackoutPc::Start() {
    if (!meshRenderer)
        meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    Messenger::addObserver(Messages::ENEMY_ON_THE_SAME_FLOOR, this,
                           &BlackoutPc::EnemyOnTheSameFloor);
}

void BlackoutPc::EnemyOnTheSameFloor(bool onTheSameFloor) {
    // The message only tells whether the floors match, so the floor number is asked for
    // separately; a match on floor 0 or 2 falls through to the reset below.
    if (onTheSameFloor && FloorManager::Instance().GetPlayerFloor() == kMiddleFloor) {
        isBlueScreenOn = true;
        return;
    }
    isBlueScreenOn = false;
    BlackoutManager::Instance().On();
    Show(blackScreen);
}

void BlackoutPc::Update() {
    bool switchOff = false;
    if (!isBlueScreenOn || !FlickerPace::Next(lastCheckTime, randomTime, switchOff))
        return;
    if (switchOff) {
        Show(blueScreen);
        BlackoutManager::Instance().Off();
    } else {
        Show(blackScreen);
        BlackoutManager::Instance().On();
    }
}

void BlackoutPc::Show(const std::shared_ptr<engine::Material>& screen) {
    // A missing renderer or material leaves the screen as it is.
    if (engine::MeshRenderer* renderer = meshRenderer.Get(); renderer && screen)
        renderer->SetSharedMaterial(screen);
}

}  // namespace game
