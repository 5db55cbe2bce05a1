/*
 * Counts bags for the endless mode and writes the translated caption, a space and the number into
 * the label. Start shows the initial count and subscribes to the bag message; each message then
 * adds one and redraws.
 */
#include "game/round/EndlessModeBagsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"

namespace game {

void EndlessModeBagsCounter::Start() {
    if (GameState::mode != Mode::ENDLESS) {
        gameObject().SetActive(false);
        return;
    }
    Messenger::addObserver(Messages::MONEY_BAG_FOUND, this, &EndlessModeBagsCounter::OnBagFound);
    Refresh();
}

void EndlessModeBagsCounter::OnDestroy() {
    Messenger::removeObserver(Messages::MONEY_BAG_FOUND, this, &EndlessModeBagsCounter::OnBagFound);
}

void EndlessModeBagsCounter::OnBagFound() {
    ++counter;
    Refresh();
}

void EndlessModeBagsCounter::Refresh() {
    // Clearing a string normally keeps its buffer, so later refreshes can reuse it. The caption is
    // looked up each time rather than stored.
    text_.clear();
    text_ += engine::Tr("CollectedBags");
    text_ += ' ';
    text_ += std::to_string(counter);
    if (engine::Text* shown = label.Get())
        shown->text = text_;
}

}  // namespace game
