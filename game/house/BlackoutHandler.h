#pragma once

#include "engine/core/Component.h"

namespace game {

// Anything that reacts to the level's light switch: the baked lighting, a glowing screen.
// BlackoutManager finds every one in the scene and flips them together.
class BlackoutHandler : public engine::Component {
public:
    virtual void On() {}
    virtual void Off() {}
};

}  // namespace game
