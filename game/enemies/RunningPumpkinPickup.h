#pragma once

#include "game/house/Interactable.h"

namespace game {

// A sitting pumpkin, picked up: the round's coin multiplier goes up by one and the pumpkins
// that sit run off. The count belongs to the round, so each catch raises it, whichever pumpkin.
class RunningPumpkinPickup : public Interactable {
public:
    int multiplier = 1;  ///< the round's, after this pick-up [x]

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintTake"; }
};

}  // namespace game
