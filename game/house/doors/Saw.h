#pragma once

#include "game/house/Interactable.h"

namespace game {

// The saw lying at one of its hiding places; picking it up lets the player cut the planks over
// the secret room.
class Saw : public Interactable {
public:
    void Clicked() override;
};

}  // namespace game
