#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class FirstPersonEventHandler;
}

namespace game {

// Turns the first-person controller's pause into the game's: writing the pause value freezes
// or frees the controller, posts PAUSE and mutes or unmutes every sound.
class PauseRelay : public engine::Component {
public:
    engine::Ref<engine::FirstPersonEventHandler> handler;  ///< found on the player when unset

    bool Read() const;
    void Write(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
