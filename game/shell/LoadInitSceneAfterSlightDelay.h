#pragma once

#include "engine/core/Component.h"

namespace game {

// First scene of the build: lets the splash show for a few frames, then opens "Init".
class LoadInitSceneAfterSlightDelay : public engine::Component {
protected:
    void Start() override;

private:
    engine::Routine LoadInitScene();
};

}  // namespace game
