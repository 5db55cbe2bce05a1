/*
 * Keeps the door's colliders off while it swings and taps the item inside once it has stopped.
 */
#include "game/house/furniture/Cupboard.h"

#include "engine/physics/Collider.h"
#include "game/core/Messenger.h"

namespace game {

void Cupboard::Start() {
    // The base finds furnitureCollider, which the next call copies.
    OpeningFurniture::Start();
    MakeOpenTapCollider();
}

void Cupboard::MovementBegins() {
    DisableDoorColliders();
}

void Cupboard::MovementEnds() {
    RestoreColliderAsDoor();
    TapCollectible();
}

void Cupboard::AfterTap() {
    if (!firstTimeOpened)
        return;
    firstTimeOpened = false;
    Messenger::post(Messages::CUPBORAD_OPENED);
}

}  // namespace game
