#pragma once

#include <functional>

#include "game/core/CustomSingleton.h"
#include "game/services/VirtualCurrencySource.h"

namespace game {

// The coin wallet: every earn and spend of the game's one currency, with its analytics and a
// COINS message carrying the new balance. The secure "COINS" key is the truth; the wallet loads
// it when made and reloads it before each earning. Spends check the balance first, except
// BuyProduct, which callers use after their own check.
class CoinsManager : public CustomSingleton<CoinsManager> {
public:
    // startingBalance: what a player with no trustworthy stored balance has [coins].
    explicit CoinsManager(int startingBalance = 0) : startingBalance(startingBalance) {}

    int revivePrice = 30;    ///< [coins]
    int moreEyesPrice = 20;  ///< [coins]
    int startingBalance;     ///< [coins]

    int GetCoinsAvailable() const { return balance_; }

    void AddCoins(int amount, VirtualCurrencySource source);
    // Pays the free-coins video's reward (GameState::freeCoinsReward).
    void AddCoinsForRewardedAd();

    // Takes the price without looking at the balance.
    void BuyProduct(int price);
    bool BuyIfPossible(int price);
    // Spends moreEyesPrice and calls grantExtraEyes when the balance allows; else nothing.
    void BuyMoreEyesWithCoins(const std::function<void()>& grantExtraEyes);
    bool BuyIfCanReviveWithCoins() { return BuyIfPossible(revivePrice); }

    bool CanReviveWithCoins() const { return balance_ >= revivePrice; }
    bool CanGetMoreEyesWithCoins() const { return balance_ >= moreEyesPrice; }
    bool CanBuyImmersiveModeWithCoins() const;
    int GetRevivePriceWithCoins() const { return revivePrice; }
    int GetMoreCoinsPriceWithCoins() const { return moreEyesPrice; }  ///< the more-eyes price

protected:
    void Awake() override;

private:
    int StoredBalance() const;
    void Store();

    int balance_ = 0;  ///< [coins]
};

}  // namespace game
