/*
 * Leaves one of the tagged saws active at the start, then waits for SAW_FOUND to set
 * hasPlayerASaw. A tap before that gives only a message; a tap after it enables the collider of
 * the door behind and removes the planks and this object.
 */
#include "game/house/doors/SecretRoomDoor.h"

#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/text/Localization.h"
#include "game/core/Messenger.h"

namespace game {

void SecretRoomDoor::Start() {
    Messenger::addObserver(Messages::SAW_FOUND, this, &SecretRoomDoor::SawFound);
    // One saw per round, at one of its hiding places.
    const std::vector<engine::GameObject*> saws =
        engine::GameObject::FindGameObjectsWithTag(kSawTag);
    for (engine::GameObject* saw : saws)
        saw->SetActive(false);
    if (!saws.empty())
        saws[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(saws.size())))]
            ->SetActive(true);
}

void SecretRoomDoor::OnDestroy() {
    Messenger::removeObserver(Messages::SAW_FOUND, this, &SecretRoomDoor::SawFound);
    Interactable::OnDestroy();
}

void SecretRoomDoor::Clicked() {
    // Called ahead of the check, so the early return ends the interaction too.
    InteractionEnd();
    if (!hasPlayerASaw) {
        Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr("YouNeedASaw"));
        return;
    }
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "saw");
    if (doorCollider)
        doorCollider->SetEnabled(true);
    if (planks)
        planks->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace game
