#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades, disables or lets taps through a whole branch of the interface at once.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;          ///< multiplies every colour below [0..1]
    bool interactable = true;    ///< false: controls below ignore presses and keys
    bool blocksRaycasts = true;  ///< false: taps pass through to whatever is behind

    // Every group on the way up must allow it.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
