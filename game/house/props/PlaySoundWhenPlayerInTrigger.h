#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace game {

// A sound that keeps coming back, at random intervals, while the player stays in the volume
// (whispers in a gallery, a tap dripping in a ward).
class PlaySoundWhenPlayerInTrigger : public engine::Component {
public:
    std::string variationName;  ///< the sound group
    int intervalMin = 5;        ///< shortest wait [s]
    int intervalMax = 15;       ///< waits stay below this [s]
    engine::RoutineHandle routine;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Routine Repeat();
};

}  // namespace game
