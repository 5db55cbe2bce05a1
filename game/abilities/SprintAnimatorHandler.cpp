/*
 * Listens for the sprint effect's message from Start until OnDestroy and sets the "highlight"
 * trigger on the linked animator each time; without an animator the message does nothing.
 */
#include "game/abilities/SprintAnimatorHandler.h"

#include "engine/anim/Animator.h"
#include "game/core/Messenger.h"

namespace game {

void SprintAnimatorHandler::Start() {
    Messenger::addObserver(Messages::SPRINT_EFFECT, this, &SprintAnimatorHandler::Highlight);
}

void SprintAnimatorHandler::OnDestroy() {
    Messenger::removeObserver(Messages::SPRINT_EFFECT, this, &SprintAnimatorHandler::Highlight);
}

void SprintAnimatorHandler::Highlight(bool) {
    if (engine::Animator* flash = animator.Get())
        flash->SetTrigger("highlight");
}

}  // namespace game
