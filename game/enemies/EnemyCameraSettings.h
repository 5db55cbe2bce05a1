#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// A monster's eye camera: on while the player looks through the monster's eyes, off otherwise.
// In Double mode the two eye cameras are shifted so both views show side by side.
class EnemyCameraSettings : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    float shift = 0.0f;  ///< horizontal viewport offset in Double mode [share of the screen]

    void OnGhostVision(bool visionOn);

protected:
    void Start() override;
};

}  // namespace game
