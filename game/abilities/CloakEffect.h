#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/abilities/PotionEffect.h"

namespace engine {
class Camera;
}

namespace game {

// The monster cannot see the player; the fog and the sky take the cloak's colour meanwhile.
class CloakEffect : public PotionEffect {
public:
    glm::vec4 defaultFalloffColor{0.0f, 0.0f, 0.0f, 1.0f};  ///< taken at start
    glm::vec4 cloakFalloffColor{0.1f, 0.2f, 0.45f, 1.0f};
    engine::Ref<engine::Camera> cameraPlayer;
    engine::Ref<engine::Camera> cameraGirl;  ///< the monster's eyes; none without a monster

    engine::Routine StartEffect() override;
    engine::Routine EndEffect() override;
    void ChangeColor(float t);

protected:
    void Start() override;
};

}  // namespace game
