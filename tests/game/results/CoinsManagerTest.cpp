/*
 * Checks how CoinsManager loads, spends, earns and protects the coin balance kept in secure
 * preferences under "COINS". Most tests write a balance first and then create the manager, which
 * takes its starting value from that store. They then compare three views of a change: the balance
 * the manager holds, the stored number, and the balance messages or analytics events it sent out.
 * The last test edits the database file directly and follows the balance through two relaunches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/SecurePreferences.h"
#include "game/core/GameState.h"
#include "game/results/CoinsManager.h"
#include "tests/game/results/ResultsFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::CoinsManager;
using game::VirtualCurrencySource;
using nokthar_test::CurrencyEvent;
using ::testing::ElementsAre;

class Wallet : public nokthar_test::ResultsFixture {
protected:
    // The balance has to be stored before the component is added, because the component reads it
    // while it is being created. The returned reference is good only as long as its GameObject
    // lives.
    CoinsManager& WalletWith(int stored) {
        engine::SecurePreferences::SetInt("COINS", stored);
        return engine::GameObject::Create("Wallet").AddComponent<CoinsManager>();
    }
};

TEST_F(Wallet, RevivesAndEyesNeedTheirWholePrice) {
    struct Case {
        int balance;
        bool revived;
        int afterRevive;
        bool eyesGranted;
        int afterEyes;
    };
    // Both purchases run on the same wallet, so the eyes are paid from what the revive left. With
    // 50 coins the revive takes 30 and the eyes the remaining 20; with 29 the revive is refused
    // and the eyes still leave 9.
    const Case cases[] = {
        {29, false, 29, true, 9}, {30, true, 0, false, 0}, {19, false, 19, false, 19},
        {20, false, 20, true, 0}, {50, true, 20, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("balance " + std::to_string(c.balance));
        CoinsManager& wallet = WalletWith(c.balance);
        EXPECT_EQ(wallet.CanReviveWithCoins(), c.balance >= 30);
        EXPECT_EQ(wallet.BuyIfCanReviveWithCoins(), c.revived);
        EXPECT_EQ(wallet.GetCoinsAvailable(), c.afterRevive);
        // Read straight after the call with no frame in between, so the callback has to run inside
        // the purchase itself.
        bool granted = false;
        wallet.BuyMoreEyesWithCoins([&] { granted = true; });
        EXPECT_EQ(granted, c.eyesGranted);
        EXPECT_EQ(wallet.GetCoinsAvailable(), c.afterEyes);
        EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), c.afterEyes);
        // Removes this wallet before the next case stores a new balance and creates its own.
        engine::GameObject::Destroy(&wallet.gameObject());
        runtime->StepFrames(1);
    }
}

TEST_F(Wallet, PricesAndThresholds) {
    CoinsManager& wallet = WalletWith(300);
    EXPECT_EQ(wallet.GetRevivePriceWithCoins(), 30);
    EXPECT_EQ(wallet.GetMoreCoinsPriceWithCoins(), 20);
    EXPECT_TRUE(wallet.CanGetMoreEyesWithCoins());
    EXPECT_TRUE(wallet.CanBuyImmersiveModeWithCoins());
    // The price is read from GameState at the time of the call. One coin above the balance of 300
    // turns the same question to false.
    game::GameState::immersivePrice = 301;
    EXPECT_FALSE(wallet.CanBuyImmersiveModeWithCoins());
    EXPECT_FALSE(wallet.BuyIfPossible(301));
    // Plain subtraction would turn 300 into 1300 here, so the sign has to be checked as well as
    // the balance.
    EXPECT_FALSE(wallet.BuyIfPossible(-1000)) << "a negative price is no gift";
    EXPECT_EQ(wallet.GetCoinsAvailable(), 300);
    EXPECT_TRUE(messages->balances.empty()) << "a refused purchase posts nothing";
    // A price equal to the balance is accepted, which leaves exactly 0.
    EXPECT_TRUE(wallet.BuyIfPossible(300));
    EXPECT_EQ(wallet.GetCoinsAvailable(), 0);
    EXPECT_THAT(messages->balances, ElementsAre(0));
}

TEST_F(Wallet, EarningsReloadTheStoreAndEveryChangeIsReported) {
    // Runs before the wallet earns anything, so that the first earning is already recorded.
    EnableAnalytics();
    CoinsManager& wallet = WalletWith(250);
    wallet.AddCoinsForRewardedAd();
    EXPECT_EQ(wallet.GetCoinsAvailable(), 350);
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 350);

    // The win screen pays into the store behind the wallet's back; the next earning sees it.
    engine::SecurePreferences::SetInt("COINS", 400);
    // 400 + 50 gives 450. Adding to the 350 the wallet still held would give 400 and lose the
    // coins paid in elsewhere.
    wallet.AddCoins(50, VirtualCurrencySource::STREAK);
    EXPECT_EQ(wallet.GetCoinsAvailable(), 450);
    wallet.BuyProduct(300);
    EXPECT_EQ(wallet.GetCoinsAvailable(), 150);

    // Three entries in this order: the direct write of 400 went past the wallet and posted no
    // balance.
    EXPECT_THAT(messages->balances, ElementsAre(350, 450, 150));
    EXPECT_THAT(CurrencyEvents(),
                ElementsAre(CurrencyEvent{"earn_virtual_currency", 100, "REWARDED_AD_FREE_COINS"},
                            CurrencyEvent{"earn_virtual_currency", 50, "STREAK"},
                            CurrencyEvent{"spend_virtual_currency", 300, ""}));
}

TEST_F(Wallet, StartsFromTheStartingBalanceOnlyWhenNothingIsStored) {
    // The component argument is the balance to use when the store has none.
    auto& fresh = engine::GameObject::Create("Wallet").AddComponent<CoinsManager>(75);
    EXPECT_EQ(fresh.GetCoinsAvailable(), 75);
    engine::SecurePreferences::SetInt("COINS", 0);
    auto& spent = engine::GameObject::Create("Wallet2").AddComponent<CoinsManager>(75);
    EXPECT_EQ(spent.GetCoinsAvailable(), 0) << "a stored 0 is a real balance";
}

TEST_F(Wallet, ABalanceEditedInTheDatabaseReadsAsTampered) {
    engine::SecurePreferences::SetInt("COINS", 40);
    // Closed first, so that the edit below goes through a connection of its own.
    engine::Preferences::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir / engine::PreferencesDatabase::FileName()).c_str(), &db),
              SQLITE_OK);
    // Changes the value alone and leaves the rest of the row as it was, so the row no longer
    // passes its integrity check.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE secure_prefs SET value = 99999 WHERE key = 'COINS'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // An UPDATE that matches no row also returns SQLITE_OK; the count proves that the stored
    // balance really was changed.
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
    Relaunch();

    // Capturing starts before the wallet exists, because both messages are logged while it loads
    // its balance.
    const testsupport::LogCapture logged;
    auto& wallet = engine::GameObject::Create("Wallet").AddComponent<CoinsManager>(10);
    EXPECT_EQ(wallet.GetCoinsAvailable(), 10);
    const std::string log = logged.Text();
    EXPECT_THAT(log, ::testing::HasSubstr("\"COINS\" failed its integrity check"));
    EXPECT_THAT(log, ::testing::HasSubstr("coins: no verified balance stored; starting from 10"));

    // The next earning writes a sound value again.
    wallet.AddCoins(5, VirtualCurrencySource::GAMEPLAY);
    // 10 + 5 gives 15 after another launch. The default of -1 would show up if the value were
    // missing or refused again.
    Relaunch();
    EXPECT_EQ(engine::SecurePreferences::GetInt("COINS", -1), 15);
}

}  // namespace
