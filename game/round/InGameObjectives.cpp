/*
 * Shows each objective message in the label and hides the bag icon once escape is possible. Awake
 * empties the label, so no leftover text shows before the first message.
 */
#include "game/round/InGameObjectives.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"
#include "game/round/MoneyBagsManager.h"

namespace game {

void InGameObjectives::Awake() {
    if (engine::Text* text = label.Get())
        text->text.clear();
    Messenger::addObserver(Messages::OBJECTIVE, this, &InGameObjectives::UpdateLabel);
}

void InGameObjectives::OnDestroy() {
    Messenger::removeObserver(Messages::OBJECTIVE, this, &InGameObjectives::UpdateLabel);
}

void InGameObjectives::UpdateLabel(const std::string& text) {
    if (engine::Text* shown = label.Get())
        shown->text = text;
    engine::Image* icon = moneyBagImage.Get();
    // HasInstance is asked first, so a message that arrives without a bag manager only changes the
    // text.
    if (icon && MoneyBagsManager::HasInstance() && MoneyBagsManager::Instance().CanEscape())
        icon->SetEnabled(false);
}

}  // namespace game
