#pragma once

#include "engine/core/Component.h"

namespace game {

// The boot hold: moves on to the next scene in build order 3 s after it is created, or earlier
// when asked to; either way only once.
class LoadNextScene : public engine::Component {
public:
    static constexpr float kHoldSeconds = 3.0f;  ///< how long the hold lasts [s]

    void Advance();

protected:
    void Awake() override;

private:
    engine::Routine HoldThenAdvance();

    engine::RoutineHandle hold;
    bool advanced = false;
};

}  // namespace game
