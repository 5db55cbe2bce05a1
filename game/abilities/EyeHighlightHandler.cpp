/*
 * Fires the highlight trigger on the HUD icons when eyes or meat are gained. An eye found in the
 * level and the extra-eyes potion both lead to HighlightEye, while meat has its own animator.
 */
#include "game/abilities/EyeHighlightHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"

namespace game {

void EyeHighlightHandler::Awake() {
    Messenger::addObserver(Messages::EXTRA_EYES_EFFECT, this, &EyeHighlightHandler::HighlightEye);
    Messenger::addObserver(Messages::EYE_FOUND, this, &EyeHighlightHandler::HighlightEye);
    Messenger::addObserver(Messages::MEAT_COLLECTED, this, &EyeHighlightHandler::HighlightMeat);
}

// Only the dog eats meat: other rounds carry no meat icon.
void EyeHighlightHandler::Start() {
    if (GameState::enemy == Enemy::Dog)
        return;
    // Switches off the whole icon object, so the meat count placed under it disappears as well.
    if (engine::Animator* meat = meatAnimator.Get())
        meat->gameObject().SetActive(false);
}

void EyeHighlightHandler::OnDestroy() {
    Messenger::removeObserver(Messages::EXTRA_EYES_EFFECT, this,
                              &EyeHighlightHandler::HighlightEye);
    Messenger::removeObserver(Messages::EYE_FOUND, this, &EyeHighlightHandler::HighlightEye);
    Messenger::removeObserver(Messages::MEAT_COLLECTED, this, &EyeHighlightHandler::HighlightMeat);
}

void EyeHighlightHandler::HighlightEye() {
    if (engine::Animator* eye = animator.Get())
        eye->SetTrigger(kHighlightTrigger);
}

void EyeHighlightHandler::HighlightMeat() {
    // MEAT_COLLECTED is observed in every round, so the enemy is checked again here: outside dog
    // rounds Start has switched this icon off.
    if (GameState::enemy != Enemy::Dog)
        return;
    if (engine::Animator* meat = meatAnimator.Get())
        meat->SetTrigger(kHighlightTrigger);
}

}  // namespace game
