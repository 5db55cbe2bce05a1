#include "game/scenes/PlayerControlsBuilder.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioListener.h"
#include "engine/character/CharacterController.h"
#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/character/FirstPersonFootsteps.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {
void BuildPlayerControls(engine::Scene& scene) {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    engine::GameObject* eyes = engine::GameObject::FindWithTag("MainCamera");
    if (!player || !eyes) {
        spdlog::error("scene \"{}\" has no player to control", scene.name());
        return;
    }
    player->AddComponent<engine::FirstPersonEventHandler>();
    player->AddComponent<engine::FirstPersonInput>();
    player->AddComponent<engine::FirstPersonController>();
    player->AddComponent<engine::FirstPersonFootsteps>();
    // The player walks into walls, furniture and doors, but brushes past what is only there to
    // be tapped or seen (bags, eyes, pumpkins) and through the monster, which kills instead.
    if (auto* body = player->GetComponent<engine::CharacterController>())
        body->collisionMask =
            ~engine::LayerMask::GetMask({"Interactable", "Enemy", "Ignore Raycast", "LocalPlayer"});
    eyes->AddComponent<engine::FirstPersonCamera>();
    eyes->AddComponent<engine::AudioListener>();
}

}  // namespace game
