/*
 * Holds back the map button through the inherited isActive flag: off outside the Mansion, and off
 * during the lesson until MAP_FRAGMENT_DISCOVERED arrives. ShowButton only sets the flag; it does
 * not show the button itself.
 */
#include "game/abilities/MapButton.h"

#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"

namespace game {

void MapButton::Awake() {
    if (GameState::level != Level::Mansion) {
        isActive = false;
        gameObject().SetActive(false);
    }
}

// Runs once the HUD has linked its images, so hiding reaches them.
void MapButton::Start() {
    HideWhenGamePaused::Start();
    if (!TutorialApplies())
        return;
    isActive = false;
    Hide(true);
    // Remembers that the observer was added, so OnDestroy removes it in just that case; the saved
    // preference may have changed by then.
    waitingForFragment_ = true;
    Messenger::addObserver(Messages::MAP_FRAGMENT_DISCOVERED, this, &MapButton::ShowButton);
}

void MapButton::OnDestroy() {
    if (waitingForFragment_)
        Messenger::removeObserver(Messages::MAP_FRAGMENT_DISCOVERED, this, &MapButton::ShowButton);
    HideWhenGamePaused::OnDestroy();
}

bool MapButton::TutorialApplies() {
    return GameState::level == Level::Mansion &&
           !PlayerPrefz::GetBool(PreferenceKeys::kMapTutorialCompleted);
}

}  // namespace game
