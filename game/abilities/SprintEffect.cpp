/*
 * Starts the potion's run by posting SPRINT_EFFECT, which SprintManager answers, then logs it and
 * finishes on the next frame.
 */
#include "game/abilities/SprintEffect.h"

#include "engine/routine/Waits.h"
#include "game/core/Messenger.h"
#include "game/services/CustomEvents.h"

namespace game {

engine::Routine SprintEffect::StartEffect() {
    Messenger::post(Messages::SPRINT_EFFECT, true);
    CustomEvents::LogEvent("potion_sprint");
    co_await engine::NextFrame();
}

}  // namespace game
