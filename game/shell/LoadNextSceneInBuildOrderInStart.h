#pragma once

#include "engine/core/Component.h"

namespace game {

// A boot step with nothing to wait for: moves on to the next scene as soon as it starts.
class LoadNextSceneInBuildOrderInStart : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
