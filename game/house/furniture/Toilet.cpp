/*
 * Takes the cubicle door's colliders out for each movement and restores them afterwards, when
 * `isOpen` already tells whether the enemy detector belongs on.
 */
#include "game/house/furniture/Toilet.h"

#include "engine/physics/Collider.h"

namespace game {

void Toilet::Start() {
    OpeningFurniture::Start();
    MakeOpenTapCollider();
}

void Toilet::MovementBegins() {
    DisableDoorColliders();
}

void Toilet::MovementEnds() {
    RestoreColliderAsDoor();
    if (engine::Collider* detector = enemyDetectorCollider.Get())
        detector->SetEnabled(!isOpen);
}

}  // namespace game
