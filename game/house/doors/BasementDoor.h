#pragma once

#include "game/house/Interactable.h"

namespace game {

// The lock barring the basement door; it goes when the basement key is found.
class BasementDoor : public Interactable {
public:
    void Clicked() override;
    std::string_view HintTerm() const override { return "HintOpen"; }
    void KeyFound();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
