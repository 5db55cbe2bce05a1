#include "game/house/furniture/Toilet.h"

#include "engine/physics/Collider.h"

namespace game {

void Toilet::MovementBegins() {
    if (engine::Collider* collider = furnitureCollider.Get())
        collider->SetEnabled(false);
}

void Toilet::MovementEnds() {
    RestoreColliderAsDoor();
    if (engine::Collider* detector = enemyDetectorCollider.Get())
        detector->SetEnabled(!isOpen);
}

}  // namespace game
