#pragma once

#include "game/house/Interactable.h"

namespace game {

// A wardrobe door that swings open once and stays open: after its one tap it leaves the
// interactable layer for good.
class Wardrobe : public Interactable {
public:
    static constexpr float kTurnTime = 1.0f;  ///< of the swing [s]

    int angle = -100;  ///< turn about the door's vertical axis, added to its pose [degrees]

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintOpen"; }
};

}  // namespace game
