#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// One timed effect of a potion, on a scene object of its own. The scheduler starts it, and ends
// it when its countdown runs out or another potion replaces it; both routines run to completion.
class PotionEffect : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;  ///< of the look's change in and out [s]

    int duration = 10;  ///< how long the effect lasts [s]

    virtual engine::Routine StartEffect();
    virtual engine::Routine EndEffect();
    virtual int GetDuration() const { return duration; }
};

}  // namespace game
