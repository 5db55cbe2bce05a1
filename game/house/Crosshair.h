#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The small dot in the middle of the screen that shows where a click or the interact key taps
// while the mouse looks around. In touch mode the finger taps where it lands and the dot hides.
class Crosshair : public engine::Component {
public:
    float size = 10.0f;                       ///< dot width and height [reference units]
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.7f};  ///< RGBA
    int sortOrder = 50;                       ///< over the HUD, under dialogs

    engine::GameObject* dot() const { return dot_.Get(); }
    bool IsShown() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> dot_;
};

}  // namespace game
