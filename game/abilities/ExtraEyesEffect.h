#pragma once

#include "game/abilities/PotionEffect.h"

namespace game {

// Five more eyes in hand at once; nothing to undo at the end.
class ExtraEyesEffect : public PotionEffect {
public:
    int GetDuration() const override { return duration; }
    engine::Routine StartEffect() override;
};

}  // namespace game
