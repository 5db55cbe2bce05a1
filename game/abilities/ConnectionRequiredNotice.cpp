/*
 * Posts the notice to the feedback line and remembers it as open until CLOSE_WINDOW arrives, which
 * also releases the pause manager's other-window flag.
 */
#include "game/abilities/ConnectionRequiredNotice.h"

#include "engine/text/Localization.h"
#include "game/core/Messenger.h"
#include "game/death/PauseManager.h"

namespace game {

void ConnectionRequiredNotice::Awake() {
    Messenger::addObserver(Messages::CLOSE_WINDOW, this, &ConnectionRequiredNotice::CloseWindow);
}

void ConnectionRequiredNotice::OnDestroy() {
    Messenger::removeObserver(Messages::CLOSE_WINDOW, this, &ConnectionRequiredNotice::CloseWindow);
    CustomSingleton<ConnectionRequiredNotice>::OnDestroy();
}

void ConnectionRequiredNotice::ShowWindow() {
    isWindowOpen = true;
    Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr(kTerm));
}

// The back key then opens the pause menu again.
void ConnectionRequiredNotice::CloseWindow() {
    // The more-eyes window uses CLOSE_WINDOW too; without this check, closing that one would clear
    // the pause flag from here.
    if (!isWindowOpen)
        return;
    isWindowOpen = false;
    PauseManager::Instance().isOtherWindowOpen = false;
}

}  // namespace game
