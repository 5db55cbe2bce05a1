#include "game/abilities/EyeButton.h"

#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"

namespace game {

// Runs once the HUD has linked its panel and images, so hiding reaches them.
void EyeButton::Start() {
    HideWhenGamePaused::Start();
    if (!TutorialApplies())
        return;
    isActive = false;
    Hide(true);
    waitingForEye_ = true;
    Messenger::addObserver(Messages::EYE_FOUND, this, &EyeButton::ShowButton);
}

void EyeButton::OnDestroy() {
    if (waitingForEye_)
        Messenger::removeObserver(Messages::EYE_FOUND, this, &EyeButton::ShowButton);
    HideWhenGamePaused::OnDestroy();
}

bool EyeButton::TutorialApplies() {
    return GameState::level == Level::Mansion &&
           !PlayerPrefz::GetBool(PreferenceKeys::kEyeTutorialCompleted);
}

}  // namespace game
