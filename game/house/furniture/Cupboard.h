#pragma once

#include "game/house/furniture/OpeningFurniture.h"

namespace game {

// A cupboard door: the player hides behind it and searches it. It cannot be tapped while it
// swings; once open it lets the player walk in, once closed it stops the monster's eye. The
// first tap of each cupboard tells the tutorial (CUPBORAD_OPENED).
class Cupboard : public OpeningFurniture {
public:
    bool firstTimeOpened = true;

    // Shut from inside, it hides the player.
    std::string_view HintTerm() const override { return isOpen ? "HintHide" : "HintOpen"; }

protected:
    void Start() override;
    void MovementBegins() override;
    void MovementEnds() override;
    void AfterTap() override;
};

}  // namespace game
