#pragma once

#include "game/house/Interactable.h"

namespace game {

// The key to the basement, waiting inside the safe.
class BasementKey : public Interactable {
public:
    void Clicked() override;
};

}  // namespace game
