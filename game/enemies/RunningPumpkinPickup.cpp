/*
 * Builds the new multiplier on the round's shared count and not on its own field: with the round
 * at x2, a click announces and stores x3.
 */
#include "game/enemies/RunningPumpkinPickup.h"

#include <string>

#include "engine/text/Localization.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"

namespace game {

void RunningPumpkinPickup::Clicked() {
    multiplier = GameState::pumpkinMultiplier + 1;
    Messenger::post(Messages::FEEDBACK_LABEL,
                    engine::Tr("WinCoinMultiplier") + ": x" + std::to_string(multiplier));
    Messenger::post(Messages::PUMPKIN_PICKED_UP);
    GameState::pumpkinMultiplier = multiplier;
    InteractionEnd();
}

}  // namespace game
