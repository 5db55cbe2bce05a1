/*
 * Switches on the map piece linked in mapShadow when the player enters the trigger, then announces
 * the find.
 */
#include "game/abilities/Map.h"

#include "engine/physics/Collider.h"
#include "game/core/Messenger.h"
#include "game/round/PlayerManager.h"
#include "game/services/CustomEvents.h"

namespace game {

void Map::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(PlayerManager::kPlayerTag))
        return;
    if (engine::GameObject* piece = mapShadow.Get())
        piece->SetActive(true);
    Messenger::post(Messages::MAP_FRAGMENT_DISCOVERED);
    CustomEvents::LogEvent("map_fragment_discovered");
    // Switching the fragment off keeps a second crossing from posting the message again.
    gameObject().SetActive(false);
}

}  // namespace game
