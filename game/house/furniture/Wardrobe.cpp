/*
 * Starts a tween that swings the door and, without waiting for it, plays the sound, ends the
 * interaction and moves the door to the default layer.
 */
#include "game/house/furniture/Wardrobe.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioManager.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tweener.h"

namespace game {

void Wardrobe::Clicked() {
    const glm::quat closed = transform().localRotation();
    engine::Tweener::Instance()
        .Value(gameObject(), 0.0f, static_cast<float>(angle), kTurnTime)
        .SetEase(engine::Ease::InOutQuad)
        .OnUpdate([this, closed](const float& degrees) {
            // Each step turns from the captured closed pose, so the angles don't add up from frame
            // to frame. Multiplying on the left turns about the parent's Y axis.
            transform().SetLocalRotation(
                glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * closed);
        });
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "cupboardOpen");
    InteractionEnd();
    gameObject().SetLayer(engine::Layers::Default);
}

}  // namespace game
