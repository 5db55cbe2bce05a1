/*
 * Follows the GHOST_VISION message: its bool says whether the enemy view is on, and HideOrShow
 * applies the opposite to the images, the text and the button.
 */
#include "game/abilities/HideWhenEnemyVision.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"

namespace game {

void HideWhenEnemyVision::Awake() {
    Messenger::addObserver(Messages::GHOST_VISION, this, &HideWhenEnemyVision::HideOrShow);
}

void HideWhenEnemyVision::Start() {
    if (!buttonToDisable)
        buttonToDisable = gameObject().GetComponent<engine::Button>();
}

void HideWhenEnemyVision::OnDestroy() {
    Messenger::removeObserver(Messages::GHOST_VISION, this, &HideWhenEnemyVision::HideOrShow);
}

void HideWhenEnemyVision::HideOrShow(bool isEnemyVisionActive) {
    const bool shown = !isEnemyVisionActive;
    // Each reference is checked before use, so an image, label or button that is unset or already
    // gone is skipped and the rest still change.
    for (const auto& image : imagesToHide) {
        if (engine::Image* alive = image.Get())
            alive->SetEnabled(shown);
    }
    if (engine::Text* label = textToHide.Get())
        label->SetEnabled(shown);
    if (engine::Button* button = buttonToDisable.Get())
        button->SetInteractable(shown);
}

}  // namespace game
