/*
 * Keeps the HUD numbers in step with messages. The eye count is read from EyesManager on each
 * update, while the meat count is kept here and moved by MEAT_COLLECTED and MEAT_LEFT.
 */
#include "game/abilities/EyesCounterLabel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abilities/EyesManager.h"
#include "game/core/Messenger.h"

namespace game {

void EyesCounterLabel::Awake() {
    Messenger::addObserver(Messages::UPDATE_EYES_COUNTER, this,
                           &EyesCounterLabel::UpdateEyesCounter);
    Messenger::addObserver(Messages::MEAT_COLLECTED, this, &EyesCounterLabel::MeatCollected);
    Messenger::addObserver(Messages::MEAT_LEFT, this, &EyesCounterLabel::MeatLeft);
}

void EyesCounterLabel::OnDestroy() {
    Messenger::removeObserver(Messages::UPDATE_EYES_COUNTER, this,
                              &EyesCounterLabel::UpdateEyesCounter);
    Messenger::removeObserver(Messages::MEAT_COLLECTED, this, &EyesCounterLabel::MeatCollected);
    Messenger::removeObserver(Messages::MEAT_LEFT, this, &EyesCounterLabel::MeatLeft);
}

void EyesCounterLabel::UpdateEyesCounter() {
    // The message carries no number, so the stock has to be changed before UPDATE_EYES_COUNTER is
    // posted, as EyesManager does.
    const int eyes = EyesManager::Instance().GetAvailableEyes();
    if (engine::Text* label = labelEyes.Get())
        label->text = std::to_string(eyes);
    // The plus and its background switch together, so spending the last eye shows both and gaining
    // one hides both.
    const bool offerMore = eyes == 0;
    if (engine::Image* plus = addMoreEyesImage.Get())
        plus->SetEnabled(offerMore);
    if (engine::Graphic* background = addMoreEyesBackground.Get())
        background->SetEnabled(offerMore);
}

// One message stands for one piece: two collected and one left show 1.
void EyesCounterLabel::MeatCollected() {
    ++meatCounter;
    ShowMeat();
}

void EyesCounterLabel::MeatLeft() {
    --meatCounter;
    ShowMeat();
}

void EyesCounterLabel::ShowMeat() {
    if (engine::Text* label = labelMeat.Get())
        label->text = std::to_string(meatCounter);
}

}  // namespace game
