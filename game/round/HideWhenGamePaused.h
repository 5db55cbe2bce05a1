#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// A HUD element that gets out of the way while the pause menu is up or the player looks
// through the monster's eyes.
class HideWhenGamePaused : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;  ///< optional
    std::vector<engine::Ref<engine::Image>> images;
    engine::Ref<engine::Text> text;      ///< optional
    engine::Ref<engine::Button> button;  ///< the sibling button, found at start
    bool isActive = true;                ///< false: may be hidden, never brought back

    void Hide(bool isPaused);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
