/*
 * Keeps the coin balance in memory and in the secure preferences, and writes the stored value on
 * each change. An earning reads the stored balance again, adds to it, stores the sum and posts it
 * on COINS. A spend subtracts from the balance in memory, then stores and posts it the same way.
 */
#include "game/results/CoinsManager.h"

#include <spdlog/spdlog.h>

#include "engine/storage/SecurePreferences.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/PreferenceKeys.h"
#include "game/services/CustomEvents.h"

namespace game {

void CoinsManager::Awake() {
    // A balance edited outside the game fails its check and reads as missing, like no balance.
    if (!engine::SecurePreferences::HasKey(PreferenceKeys::kCoins))
        spdlog::info("coins: no verified balance stored; starting from {}", startingBalance);
    balance_ = StoredBalance();
}

int CoinsManager::StoredBalance() const {
    return engine::SecurePreferences::GetInt(PreferenceKeys::kCoins, startingBalance);
}

void CoinsManager::Store() {
    engine::SecurePreferences::SetInt(PreferenceKeys::kCoins, balance_);
}

void CoinsManager::AddCoins(int amount, VirtualCurrencySource source) {
    // Starts from the stored value because other code, such as Score, writes the same key
    // directly.
    balance_ = StoredBalance() + amount;
    Store();
    Messenger::post(Messages::COINS, balance_);
    CustomEvents::LogEarnVirtualCurrency(amount, source);
}

void CoinsManager::AddCoinsForRewardedAd() {
    const int before = StoredBalance();
    balance_ = before + GameState::freeCoinsReward;
    Store();
    CustomEvents::LogEarnVirtualCurrency(balance_ - before,
                                         VirtualCurrencySource::REWARDED_AD_FREE_COINS);
    Messenger::post(Messages::COINS, balance_);
}

// Can take the balance below zero, so the caller must have compared the price first.
void CoinsManager::BuyProduct(int price) {
    balance_ -= price;
    Store();
    CustomEvents::LogSpendVirtualCurrency(price);
    Messenger::post(Messages::COINS, balance_);
}

bool CoinsManager::BuyIfPossible(int price) {
    // A negative price is refused because subtracting it would add coins. A price equal to the
    // balance passes and leaves 0.
    if (price < 0 || balance_ < price)
        return false;
    BuyProduct(price);
    return true;
}

void CoinsManager::BuyMoreEyesWithCoins(const std::function<void()>& grantExtraEyes) {
    if (balance_ < moreEyesPrice)
        return;
    // The payment is stored and posted before the eyes are granted.
    BuyProduct(moreEyesPrice);
    if (grantExtraEyes)
        grantExtraEyes();
}

bool CoinsManager::CanBuyImmersiveModeWithCoins() const {
    return balance_ >= GameState::immersivePrice;
}

}  // namespace game
