/*
 * Tweens the global shader value _FalloffFactor between the level's own falloff and the limited
 * one. Start reads the level's value once, so it must run before StartEffect; both routines then
 * use it as a fixed end point.
 */
#include "game/abilities/LimitedVisionEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweener.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/services/CustomEvents.h"

namespace game {

void LimitedVisionEffect::Start() {
    currentFallOffValue = engine::Shader::GetGlobalFloat("_FalloffFactor");
}

void LimitedVisionEffect::ChangeValue(float falloff) {
    engine::Shader::SetGlobalFloat("_FalloffFactor", falloff);
}

engine::Routine LimitedVisionEffect::StartEffect() {
    engine::Tweener::Instance()
        .Value(gameObject(), currentFallOffValue, limitedFallOffValue, kFadeSeconds)
        .OnUpdate([this](float f) { ChangeValue(f); });
    Messenger::post(Messages::LIMITED_VISION_EFFECT, true);
    CustomEvents::LogEvent("potion_limited_vision");
    // The tween runs on its own; this wait of the same 0.3 s keeps the routine from finishing
    // while the fade has barely begun.
    co_await Bibloteka::Utils::GetDelay(kFadeSeconds);
}

engine::Routine LimitedVisionEffect::EndEffect() {
    engine::Tweener::Instance()
        .Value(gameObject(), limitedFallOffValue, currentFallOffValue, kFadeSeconds)
        .OnUpdate([this](float f) { ChangeValue(f); });
    Messenger::post(Messages::LIMITED_VISION_EFFECT, false);
    co_await Bibloteka::Utils::GetDelay(kFadeSeconds);
}

}  // namespace game
