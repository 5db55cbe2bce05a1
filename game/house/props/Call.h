#pragma once

#include "engine/core/Ref.h"
#include "game/house/Interactable.h"
#include "game/house/props/Phone.h"

namespace game {

// The telephone's receiver, tappable while it rings: the first tap answers (a voice on the
// line), every later one hangs up.
class Call : public Interactable {
public:
    engine::Ref<Phone> phone;
    bool firstTime = true;  ///< never picked up

    void Clicked() override;
    std::string_view HintTerm() const override { return firstTime ? "HintAnswer" : "HintHangUp"; }
};

}  // namespace game
