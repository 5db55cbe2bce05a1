#include "game/house/doors/DoorTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Messenger.h"
#include "game/enemies/EnemyParent.h"

namespace game {

void DoorTrigger::OnTriggerEnter(engine::Collider& other) {
    // The player, the walls and the door's own boxes pass through here too: only a monster's
    // body has a name worth posting.
    const EnemyParent* enemy = other.gameObject().GetComponentInParent<EnemyParent>();
    if (!enemy)
        return;
    Messenger::post(Messages::DOOR_DETECTED, enemy->gameObject().name());
}

}  // namespace game
