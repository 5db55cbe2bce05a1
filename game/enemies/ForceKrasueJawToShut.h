#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace game {

// The Custom monster wears the player's picture over its face; an open jaw would tear it, so
// the jaw is held at its shut rest pose whatever the animation does. Outside Custom rounds the
// jaw moves freely.
class ForceKrasueJawToShut : public engine::Component {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    glm::quat shut_{1.0f, 0.0f, 0.0f, 0.0f};  ///< the jaw's rest rotation
};

}  // namespace game
