/*
 * Runs the coin count and the hint after it as one routine. UpdateProgressBar stores both amounts
 * and restarts that routine; Run steps the label up to the earned coins, then picks a hint from
 * the unlock flags and the balance. The blinking hint has no end of its own, so it lasts until the
 * routine is stopped.
 */
#include "game/results/ProgressBar.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Utils.h"
#include "game/results/CoinCount.h"
#include "game/results/LocalizedText.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

}  // namespace

void ProgressBar::UpdateProgressBar(int coinsEarned, int available, bool showLabel) {
    coins = coinsEarned;
    coinsAvailable = available;
    StopAllRoutines();  // two counts on one label would fight over it
    StartRoutine(Run(showLabel));
}

engine::Routine ProgressBar::Run(bool showLabel) {
    // For 24 coins this is round(sqrt(25)) + 5 = 10 steps, so step 5 shows 12 and step 10 shows
    // 24.
    const int steps = CoinCount::Steps(coins);
    if (engine::Text* label = progressBarLabel.Get())
        label->text = std::to_string(0);
    for (int step = 0; step <= steps; ++step) {
        // The label is fetched again on each pass because it may be gone after a wait.
        if (engine::Text* label = progressBarLabel.Get())
            label->text = std::to_string(CoinCount::ValueAt(0, coins, step, steps));
        co_await Bibloteka::Utils::GetDelay(CoinCount::kStepSeconds);
    }
    // Without the hint, both hint objects stay as they were.
    if (!showLabel)
        co_return;

    // The content a first purchase is usually made for; an unknown flag has not been loaded.
    const std::array<const std::optional<bool>*, 6> firstUnlocks = {
        &GameState::charlieUnlocked,       &GameState::hospitalUnlocked,
        &GameState::doubleTroubleUnlocked, &GameState::dogUnlocked,
        &GameState::trickOrTreatUnlocked,  &GameState::endlessUnlocked,
    };
    bool nothingLeftToBuy = true;
    for (const std::optional<bool>* flag : firstUnlocks) {
        // Only a flag that is loaded and false means something is left to buy, so an unknown flag
        // counts like an unlocked one here.
        if (flag->has_value() && !**flag)
            nothingLeftToBuy = false;
    }
    if (nothingLeftToBuy) {
        if (!GameState::endlessUnlocked.has_value())
            ShowCoinsLeft(kNextUnlockPrice);
        co_return;
    }
    // A balance of exactly 300 already blinks; 280 shows that 20 coins are missing.
    if (coinsAvailable >= kNextUnlockPrice)
        co_await Blink();
    else
        ShowCoinsLeft(kNextUnlockPrice);
}

void ProgressBar::ShowCoinsLeft(int price) {
    SetShown(onlyCoinsLeftLabel, true);
    SetShown(youCanUnlockLabel, false);
    if (LocalizedText* text = localizationParams.Get())
        text->SetParameter("coins", price - coinsAvailable);
}

// Never returns by itself: the co_await in Run stays pending until StopAllRoutines in the next
// UpdateProgressBar.
engine::Routine ProgressBar::Blink() {
    SetShown(onlyCoinsLeftLabel, false);
    SetShown(youCanUnlockLabel, true);
    while (true) {
        if (engine::Text* text = progressBarUnlockNewFeatures.Get())
            text->text = engine::Tr("YouCanUnlockNewFeatures");
        co_await Bibloteka::Utils::GetDelay(kBlinkSeconds);
        if (engine::Text* text = progressBarUnlockNewFeatures.Get())
            text->text.clear();
        co_await Bibloteka::Utils::GetDelay(kBlinkSeconds);
    }
}

}  // namespace game
