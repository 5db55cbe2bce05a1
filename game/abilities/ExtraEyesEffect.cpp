/*
 * Posts EXTRA_EYES_EFFECT when the potion starts, then finishes after one frame's wait.
 */
#include "game/abilities/ExtraEyesEffect.h"

#include "engine/routine/Waits.h"
#include "game/core/Messenger.h"

namespace game {

engine::Routine ExtraEyesEffect::StartEffect() {
    Messenger::post(Messages::EXTRA_EYES_EFFECT);
    co_await engine::NextFrame();
}

}  // namespace game
