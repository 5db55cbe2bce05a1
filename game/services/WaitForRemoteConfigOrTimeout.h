#pragma once

#include "engine/core/Component.h"

namespace game {

// Boot step: moves on to the next scene in build order as soon as the remote configuration has
// been applied, or after the time-out with the analytics time-out event. Moves on only once.
class WaitForRemoteConfigOrTimeout : public engine::Component {
public:
    float timeout = 3.0f;  ///< longest wait for the remote configuration [s]

    float timeElapsed = 0.0f;  ///< [s]
    bool alreadyCalledLoadNextScene = false;

protected:
    void Update() override;
};

}  // namespace game
