#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Keeps an object (a second camera, a listener) exactly where the player's camera is, after
// the player has moved and turned this frame.
class CopyPlayerCameraTransform : public engine::Component {
public:
    engine::Ref<engine::GameObject> playerCameraT;  ///< the player's camera; found when unset

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
