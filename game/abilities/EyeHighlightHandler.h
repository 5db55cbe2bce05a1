#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// Makes the HUD eye icon (and, against the dog, the meat icon) pulse when one is gained.
class EyeHighlightHandler : public engine::Component {
public:
    static constexpr const char* kHighlightTrigger = "highlight";

    engine::Ref<engine::Animator> animator;      ///< the eye icon
    engine::Ref<engine::Animator> meatAnimator;  ///< the meat icon, only used against the dog

    void HighlightEye();
    void HighlightMeat();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
