/*
 * Takes the round from the player's death to either a revive or the game-over flow. The DEATH
 * message starts a delay, after which ShowReviveMenu opens the window or ends the round through
 * Continue. From the window, a watched video or a coin purchase leads to RevivePlayer, which posts
 * REVIVE, while giving up leads to Continue. isOpen has to follow the window's visibility on each
 * of these paths.
 */
#include "game/death/ReviveManager.h"

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/core/Utils.h"
#include "game/death/WindowSwitch.h"
#include "game/results/CoinsManager.h"
#include "game/round/MoneyBagsManager.h"
#include "game/services/AdsService.h"
#include "game/services/CustomEvents.h"

namespace game {

void ReviveManager::Awake() {
    if (!canvas)
        canvas = gameObject().GetComponent<engine::Canvas>();
    Messenger::addObserver(Messages::DEATH, this, &ReviveManager::WaitAndShowMenu);
}

void ReviveManager::Start() {
    if (engine::Text* label = watchAdLabel.Get())
        label->text = engine::Tr(kWatchVideoTerm);
    // Replaces the default of 99 with this game's limit, so it has to happen before the first
    // death is handled.
    reviveLimit = GameState::reviveLimit;
    if (engine::Text* price = revivePriceWithCoinsLabel.Get())
        price->text = std::to_string(CoinsManager::Instance().GetRevivePriceWithCoins());
}

void ReviveManager::OnDestroy() {
    Messenger::removeObserver(Messages::DEATH, this, &ReviveManager::WaitAndShowMenu);
    CustomSingleton<ReviveManager>::OnDestroy();
}

void ReviveManager::WaitAndShowMenu() {
    StartRoutine(ShowAfterDelay());
}

engine::Routine ReviveManager::ShowAfterDelay() {
    co_await Bibloteka::Utils::GetDelay(kDelayAfterDeath);
    ShowReviveMenu();
}

void ReviveManager::ShowReviveMenu() {
    // With a limit of 1, the first death finds the counter at 0, raises it to 1 and may show the
    // offer; the second finds 1 >= 1 and the round is lost.
    if (reviveCounter >= reviveLimit) {
        Continue();
        return;
    }
    ++reviveCounter;
    AdsService* ads = AdsService::Find();
    // The whole window, coin button included, depends on a video being ready. Otherwise the
    // missing ad is logged and the round ends.
    if (ads && ads->IsRewardedAdAvailable(RewardedAd::REVIVE)) {
        WindowSwitch::SetShown(canvas.Get(), true);
        isOpen = true;
        return;
    }
    CustomEvents::LogEvent(CustomEvents::kReviveNoAdAvailable);
    Continue();
}

void ReviveManager::ShowAd() {
    AdsService* ads = AdsService::Find();
    if (!ads)
        return;
    // The video may end after the level did: only a living window revives anyone.
    engine::Ref<ReviveManager> self(this);
    ads->ShowRewardedAd(RewardedAd::REVIVE, [self](bool rewarded) {
        ReviveManager* window = self.Get();
        // A video without its reward leaves the window open, so the player can still choose again.
        if (!rewarded || !window)
            return;
        WindowSwitch::SetShown(window->canvas.Get(), false);
        window->RevivePlayer();
    });
}

void ReviveManager::BuyReviveWithCoins() {
    if (CoinsManager::Instance().BuyIfCanReviveWithCoins()) {
        RevivePlayer();
        WindowSwitch::SetShown(canvas.Get(), false);
    } else {
        // A refused purchase ends the round as giving up does, but without the cancel event.
        Continue();
    }
}

void ReviveManager::RevivePlayer() {
    // Cleared before the message goes out, so listeners to REVIVE already see the offer as closed.
    isOpen = false;
    CustomEvents::LogEvent(CustomEvents::kReviveSuccessful);
    Messenger::post(Messages::REVIVE);
}

void ReviveManager::Cancel() {
    CustomEvents::LogEvent(CustomEvents::kReviveCancel);
    Continue();
}

// Records the loss, hides the window and leaves the level. If the player could already have
// escaped, the "so close" message is posted first.
void ReviveManager::Continue() {
    CustomEvents::LogLevelFinished(GameState::level, GameState::enemy, GameState::mode,
                                   GameState::difficulty, GameFinishedResult::LOST,
                                   GameState::expertMode);
    if (MoneyBagsManager* bags = engine::FindObjectOfType<MoneyBagsManager>();
        bags && bags->CanEscape())
        Messenger::post(Messages::ACHIEVEMENT_SO_CLOSE);
    isOpen = false;
    WindowSwitch::SetShown(canvas.Get(), false);
    // Taken before the load is requested, because this clock counts from the load of the current
    // level.
    GameState::roundTime = static_cast<float>(engine::Time::timeSinceLevelLoad());
    engine::Runtime::Current().scenes().LoadSceneAsync(MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL);
}

}  // namespace game
