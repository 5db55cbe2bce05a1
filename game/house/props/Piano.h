#pragma once

#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace game {

// A piano that sounds a phrase when touched; a tap right after one goes nowhere.
class Piano : public Interactable {
public:
    static constexpr float kHoldTime = 0.2f;  ///< the lock is held this long after a tap [s]

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintPlay"; }

private:
    engine::Routine Play();
};

}  // namespace game
