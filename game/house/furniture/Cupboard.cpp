#include "game/house/furniture/Cupboard.h"

#include "engine/physics/Collider.h"
#include "game/core/Messenger.h"

namespace game {

void Cupboard::MovementBegins() {
    if (engine::Collider* collider = furnitureCollider.Get())
        collider->SetEnabled(false);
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
