#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace game {

// A candle the player can blow out: the flame dies with a breath and lights itself again a few
// seconds later.
class Candle : public Interactable {
public:
    static constexpr float kBreathLength = 0.5f;  ///< [s]
    static constexpr float kDarkTime = 3.0f;      ///< before the flame comes back [s]
    static constexpr float kRelightTime = 0.5f;   ///< until it can be blown again [s]

    bool isBlown = false;
    engine::Ref<engine::GameObject> fire;  ///< the flame (its light and glow)

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintBlowOut"; }

private:
    engine::Routine Blow();
};

}  // namespace game
