#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// A HUD control that gets out of the way while the player looks through the monster's eyes:
// its images and text vanish and its button stops taking taps.
class HideWhenEnemyVision : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> imagesToHide;
    engine::Ref<engine::Button> buttonToDisable;  ///< found on the same object when unset
    engine::Ref<engine::Text> textToHide;         ///< optional

    virtual void HideOrShow(bool isEnemyVisionActive);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
