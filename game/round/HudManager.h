#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace game {

// The HUD canvas waits switched off in the level until the round's components exist.
class HudManager : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;  ///< the canvas on this object when unset

protected:
    void Awake() override;
    void Start() override;  // a canvas given after creation is switched on here
};

}  // namespace game
