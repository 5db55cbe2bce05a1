#include "game/abilities/MoreEyesManager.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/abilities/EyesManager.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/death/InternetConnectionRequired.h"
#include "game/death/PauseManager.h"
#include "game/results/CoinsManager.h"
#include "game/services/AdsService.h"

namespace game {

void MoreEyesManager::Start() {
    Messenger::addObserver(Messages::CLOSE_WINDOW, this, &MoreEyesManager::Close);
    if (engine::Text* label = moreEyesPriceWithCoinsLabel.Get())
        label->text = std::to_string(CoinsManager::Instance().GetMoreCoinsPriceWithCoins());
}

void MoreEyesManager::OnDestroy() {
    Messenger::removeObserver(Messages::CLOSE_WINDOW, this, &MoreEyesManager::Close);
    CustomSingleton<MoreEyesManager>::OnDestroy();
}

void MoreEyesManager::OpenWindow() {
    if (GameState::adsDisabled)
        return;
    PauseManager& pause = PauseManager::Instance();
    AdsService* ads = AdsService::Find();
    if (!ads || !ads->IsRewardedAdAvailable(RewardedAd::MORE_EYES)) {
        InternetConnectionRequired::Instance().ShowWindow();
        return;
    }
    if (engine::Button* coins = getMoreEyesWithCoinsButton.Get())
        coins->SetInteractable(CoinsManager::Instance().CanGetMoreEyesWithCoins());
    if (engine::Canvas* window = moreEyesCanvas.Get())
        window->SetEnabled(true);
    isOpen = true;
    pause.PauseOn();
    // The back key now closes this window instead of opening the pause menu.
    pause.isOtherWindowOpen = true;
}

// The back key posts CLOSE_WINDOW to whichever window is open: a closed one must not un-pause
// the game under another (the journal with its details box, a tip).
void MoreEyesManager::Close() {
    if (!isOpen)
        return;
    PauseManager& pause = PauseManager::Instance();
    pause.PauseOff();
    if (engine::Canvas* window = moreEyesCanvas.Get())
        window->SetEnabled(false);
    isOpen = false;
    pause.isOtherWindowOpen = false;
}

void MoreEyesManager::ShowAd() {
    AdsService* ads = AdsService::Find();
    if (!ads)
        return;
    // The video may end after the round did: only a living window takes the eyes.
    engine::Ref<MoreEyesManager> self(this);
    ads->ShowRewardedAd(RewardedAd::MORE_EYES, [self](bool rewarded) {
        if (MoreEyesManager* window = self.Get(); window && rewarded)
            window->GetMoreEyes();
    });
}

void MoreEyesManager::BuyMoreEyesWithCoins() {
    CoinsManager::Instance().BuyMoreEyesWithCoins([this] { GetMoreEyes(); });
}

void MoreEyesManager::GetMoreEyes() {
    EyesManager::Instance().AddRewardedEyes();
    Messenger::post(Messages::UPDATE_EYES_COUNTER);
    Close();
}

}  // namespace game
