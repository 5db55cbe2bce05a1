#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/house/Interactable.h"

namespace game {

// A piece of meat lying in the level: taken, it joins the meat carried and flies to the HUD.
class Meat : public Interactable {
public:
    engine::Ref<engine::GameObject> parent;  ///< switched off when taken
    bool canBeCollected = true;              ///< false once the dog has noticed it

    void Clicked() override;
};

}  // namespace game
