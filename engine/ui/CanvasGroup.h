#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades, disables or lets taps through a whole branch of the interface at once.
class CanvasGroup : public Component {
public:
    CanvasGroup() { live_.push_back(this); }
    ~CanvasGroup() override;

    float alpha = 1.0f;          ///< multiplies every colour below [0..1]
    bool interactable = true;    ///< false: controls below ignore presses and keys
    bool blocksRaycasts = true;  ///< false: taps pass through to whatever is behind

    // Every group on the way up must allow it.
    static bool AllowsInteraction(const GameObject& object);

private:
    // Every control asks this every frame: the few groups that exist are checked against the
    // object's ancestors, rather than every component of every ancestor searched for a group.
    static inline std::vector<const CanvasGroup*> live_;
};

}  // namespace engine
