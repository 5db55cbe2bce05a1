#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// A sound that comes back on its own now and then (a hum, children in a far classroom): in the
// School at a fresh random interval each time.
class PlayRandomSound : public engine::Component {
public:
    static constexpr float kVolume = 0.5f;  ///< [0..1]

    std::string variationName;    ///< the sound group
    int interval = 30;            ///< between two plays [s]
    int schoolIntervalLow = 30;   ///< in the School: shortest interval [s]
    int schoolIntervalHigh = 60;  ///< in the School: intervals stay below this [s]

protected:
    void Start() override;

private:
    engine::Routine Repeat();
};

}  // namespace game
