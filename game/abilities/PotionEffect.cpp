/*
 * Default start and end routines that change nothing and finish after one frame.
 */
#include "game/abilities/PotionEffect.h"

#include "engine/routine/Waits.h"

namespace game {

engine::Routine PotionEffect::StartEffect() {
    co_await engine::NextFrame();
}

engine::Routine PotionEffect::EndEffect() {
    co_await engine::NextFrame();
}

}  // namespace game
