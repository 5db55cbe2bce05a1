/*
 * Turns item messages into short icon animations: each message calls a highlight method, which
 * starts a routine that shows the icon, triggers its swell and hides it after a wait. Which
 * messages it listens to is settled once at start, from the enemy and the level in GameState.
 */
#include "game/house/InteractableHandler.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"

namespace game {

void InteractableHandler::Start() {
    Messenger::addObserver(Messages::MONEY_BAG_FOUND, this, &InteractableHandler::SackHighlight);
    Messenger::addObserver(Messages::EYE_FOUND, this, &InteractableHandler::EyeHighlight);
    if (GameState::enemy == Enemy::Dog)
        Messenger::addObserver(Messages::MEAT_COLLECTED, this, &InteractableHandler::MeatHighlight);
    if (GameState::level == Level::Mansion) {
        Messenger::addObserver(Messages::SAW_FOUND, this, &InteractableHandler::SawHighlight);
        Messenger::addObserver(Messages::SAFE_CODE_FOUND, this,
                               &InteractableHandler::SafeCodeHighlight);
    }
}

void InteractableHandler::Highlight(const engine::Ref<FoundItemHighlight>& animator) {
    if (animator)
        StartRoutine(Play(animator));
}

// A second find within the 0.8 s starts a second run; the first one's end hides the icon early.
engine::Routine InteractableHandler::Play(engine::Ref<FoundItemHighlight> animator) {
    if (!animator)
        co_return;
    animator->gameObject().SetActive(true);
    animator->SetTrigger(FoundItemHighlight::kHighlightTrigger);
    // As long as the icon's default swell; an icon with a longer duration would be hidden before
    // it has settled.
    co_await engine::Wait(kHighlightTime);
    // Checked again because the icon may have been destroyed during the wait. The routine holds
    // its own copy of the reference, so the test does not depend on the caller's.
    if (animator)
        animator->gameObject().SetActive(false);
}

}  // namespace game
