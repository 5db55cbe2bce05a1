#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace game {

// Hands every component the player: its root, the heart point that monsters look at and that
// distances are measured from, and its camera. Each is looked up by tag on first use and kept
// while it lives.
class PlayerManager : public CustomSingleton<PlayerManager> {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kHeartTag = "Heart";
    static constexpr const char* kCameraTag = "MainCamera";

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> heart;
    engine::Ref<engine::GameObject> playerCamera;

    engine::GameObject* Player();
    engine::GameObject* Heart();
    engine::GameObject* PlayerCamera();

private:
    static engine::GameObject* Cached(engine::Ref<engine::GameObject>& cache, const char* tag);
};

}  // namespace game
