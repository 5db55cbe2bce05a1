/*
 * Settles the round's earnings as the screen starts, then leaves through one of three scene loads.
 * What the next scene has to know travels in statics, GameState and openStoreOnMenu, because this
 * component belongs to the scene being left.
 */
#include "game/death/GameOverButtons.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/storage/SecurePreferences.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/core/PreferenceKeys.h"
#include "game/results/CoinsManager.h"
#include "game/results/ProgressBar.h"
#include "game/services/AdsService.h"

namespace game {

void GameOverButtons::Start() {
    engine::Input::SetCursorLocked(false);

    const bool collectMode = GameState::mode == Mode::HALLOWEEN || GameState::mode == Mode::ENDLESS;
    if (engine::GameObject* panel = collectModePanel.Get())
        panel->SetActive(collectMode);
    if (engine::GameObject* panel = standardPanel.Get())
        panel->SetActive(!collectMode);

    // Seven bags give three coins; none or one gives nothing.
    coinsEarned = CoinsForBags(GameState::bagsCollected);
    // This stored balance is what the bar shows when nothing was earned; otherwise the wallet's
    // balance replaces it after the payment.
    coinsTotal = engine::SecurePreferences::GetInt(PreferenceKeys::kCoins, 0);
    if (coinsEarned > 0) {
        // The wallet stores the new balance, tells the screen and reports the earning.
        CoinsManager& wallet = CoinsManager::Instance();
        wallet.AddCoins(coinsEarned, VirtualCurrencySource::GAMEPLAY);
        coinsTotal = wallet.GetCoinsAvailable();
    }
    ProgressBar::Instance().UpdateProgressBar(coinsEarned, coinsTotal);
}

void GameOverButtons::PlayAgain() {
    AdsService* ads = AdsService::Find();
    // Decided before the load, so the next scene finds the answer ready. Without an ads service it
    // is false.
    GameState::interstitialDueThisRun = ads && ads->ShouldDisplayInterstitialAd();
    engine::Runtime::Current().scenes().LoadScene(MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL);
}

void GameOverButtons::BackToMenu() {
    engine::Runtime::Current().scenes().LoadScene(MyScenes::MENU_LOADER);
}

void GameOverButtons::GoToStore() {
    // Must be set on the way to the menu, as plain BackToMenu loads the same scene.
    openStoreOnMenu = true;
    engine::Runtime::Current().scenes().LoadScene(MyScenes::MENU_LOADER);
}

}  // namespace game
