#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// The Custom monster wears the player's picture over its face; an open jaw would tear it, so
// the jaw is held shut whatever the animation does. Outside Custom rounds the jaw goes away.
class ForceKrasueJawToShut : public engine::Component {
public:
    static constexpr glm::vec3 kShutAngles{89.09388f, 259.6379f, 169.2304f};  ///< [degrees]

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
