#pragma once

#include "engine/core/Component.h"

namespace game {

// Reports the scene it sits in once that scene starts.
class LevelLoadedCustomEvent : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
