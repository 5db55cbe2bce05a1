#pragma once

#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class FirstPersonEventHandler;
}

namespace game {

// Freezes and frees the first-person controller directly, without the pause message.
class PlayerStateManager : public CustomSingleton<PlayerStateManager> {
public:
    engine::Ref<engine::FirstPersonEventHandler> playerHandler;

    void PauseStart();
    void PauseStop();

private:
    void SetPaused(bool paused);
};

}  // namespace game
