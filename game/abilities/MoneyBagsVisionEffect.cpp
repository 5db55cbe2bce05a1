/*
 * Switches the glow camera on when the effect starts and off when it ends, and posts
 * BAGS_VISION_EFFECT with the matching bool. There is no fade, so each routine waits a single
 * frame; an unset camera is skipped, but the message still goes out.
 */
#include "game/abilities/MoneyBagsVisionEffect.h"

#include "engine/routine/Waits.h"
#include "game/core/Messenger.h"
#include "game/services/CustomEvents.h"

namespace game {

engine::Routine MoneyBagsVisionEffect::StartEffect() {
    if (engine::GameObject* camera = moneyBagsCamera.Get())
        camera->SetActive(true);
    Messenger::post(Messages::BAGS_VISION_EFFECT, true);
    CustomEvents::LogEvent("potion_bags_vision");
    co_await engine::NextFrame();
}

engine::Routine MoneyBagsVisionEffect::EndEffect() {
    if (engine::GameObject* camera = moneyBagsCamera.Get())
        camera->SetActive(false);
    Messenger::post(Messages::BAGS_VISION_EFFECT, false);
    co_await engine::NextFrame();
}

}  // namespace game
