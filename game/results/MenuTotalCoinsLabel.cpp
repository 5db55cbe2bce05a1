/*
 * Shows the coin balance and animates each change of it. Awake subscribes to COINS, Start shows
 * the current balance without counting, and each later message starts a routine that steps the
 * text to the new value. OnDestroy ends the subscription with the same message, object and method.
 */
#include "game/results/MenuTotalCoinsLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/results/CoinCount.h"
#include "game/results/CoinsManager.h"

namespace game {

void MenuTotalCoinsLabel::Awake() {
    if (!label)
        label = gameObject().GetComponent<engine::Text>();
    Messenger::addObserver(Messages::COINS, this, &MenuTotalCoinsLabel::OnCoins);
}

void MenuTotalCoinsLabel::Start() {
    lastValue = CoinsManager::Instance().GetCoinsAvailable();
    Show(lastValue);
}

void MenuTotalCoinsLabel::OnDestroy() {
    Messenger::removeObserver(Messages::COINS, this, &MenuTotalCoinsLabel::OnCoins);
}

void MenuTotalCoinsLabel::OnCoins(int balance) {
    // A count already running goes on; the new one starts from the same settled value.
    StartRoutine(Count(balance));
}

engine::Routine MenuTotalCoinsLabel::Count(int balance) {
    const int from = lastValue;
    // The step count follows the new balance, not the difference. From 100 to 120 it takes
    // round(sqrt(121)) + 5 = 16 steps, and step 8 shows 110.
    const int steps = CoinCount::Steps(balance);
    for (int step = 0; step <= steps; ++step) {
        Show(CoinCount::ValueAt(from, balance, step, steps));
        co_await Bibloteka::Utils::GetDelay(CoinCount::kStepSeconds);
    }
    // Set only after the last step.
    lastValue = balance;
}

void MenuTotalCoinsLabel::Show(int value) {
    if (engine::Text* text = label.Get())
        text->text = std::to_string(value);
}

}  // namespace game
