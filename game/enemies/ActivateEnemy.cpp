/*
 * Posts MONSTER_ACTIVATED each time a collider tagged "Player" enters the trigger, and ignores
 * other colliders.
 */
#include "game/enemies/ActivateEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Messenger.h"

namespace game {

void ActivateEnemy::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player"))
        Messenger::post(Messages::MONSTER_ACTIVATED);
}

}  // namespace game
