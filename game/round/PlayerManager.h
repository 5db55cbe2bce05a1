#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class FirstPersonEventHandler;
}

namespace game {

// Hands every component the player: its root, the heart point that monsters look at and that
// distances are measured from, its camera and its first-person event handler. Each is looked
// up on first use and kept while it lives.
class PlayerManager : public CustomSingleton<PlayerManager> {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kHeartTag = "Heart";
    static constexpr const char* kCameraTag = "MainCamera";

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> heart;
    engine::Ref<engine::GameObject> playerCamera;
    engine::Ref<engine::FirstPersonEventHandler> playerHandler;

    engine::GameObject* Player();
    engine::GameObject* Heart();
    engine::GameObject* PlayerCamera();
    engine::FirstPersonEventHandler* PlayerHandler();  ///< the first one in the scene

private:
    static engine::GameObject* Cached(engine::Ref<engine::GameObject>& cache, const char* tag);
};

}  // namespace game
