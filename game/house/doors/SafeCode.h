#pragma once

#include "game/house/Interactable.h"

namespace game {

// One of the four scraps of paper with a part of the safe's code.
class SafeCode : public Interactable {
public:
    void Clicked() override;
};

}  // namespace game
