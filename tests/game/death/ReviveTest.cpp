/*
 * Drives the revive offer after a monster's kill, from the posted death to either a return to the
 * level or the game over scene. Each test sets up config, ads or coins first and then loads the
 * level. It then posts the kill, steps time until the offer is decided, answers it by video, coins
 * or giving up, and checks scene, events and messages. The fixture's runtime, bus and ads are
 * shared by these steps, so the order matters: nothing is decided until frames are stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DeathFixture.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/round/MoneyBagsManager.h"

namespace {

using game::GameState;
using game::Messages;
using game::Messenger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Revive : public nokthar_test::DeathFixture {
protected:
    // The monster's kill, as the monster base posts it.
    void Kill() {
        Messenger::post(Messages::INPUT_OFF);
        Messenger::post(Messages::DEATH);
    }
    // A missing window counts as closed, so this can still be asked once the level is gone. A
    // window that is found must carry a Canvas.
    bool WindowShown() const {
        engine::GameObject* window = engine::GameObject::Find("ReviveWindow");
        return window && window->GetComponent<engine::Canvas>()->enabled();
    }
    // Long enough for the scene after the level to hand over to the next.
    void SettleSceneFlow() { runtime->StepFrames(10); }
    // Steps to the moment the kill's offer is decided and reads the offers counted then, before
    // the level may be gone.
    int OffersWhenDecided() {
        // Held as a Ref because stepping may destroy the manager with its scene; the loop and the
        // return test it before each read.
        engine::Ref<game::ReviveManager> manager(revive);
        const int before = revive->reviveCounter;
        const std::size_t eventsBefore = GameEvents().size();
        // A granted offer raises the counter, but a refused one leaves it alone and shows up only
        // as a new event, so both end the wait. The 600 frames, about 10 s at 60 a second, stop a
        // hang.
        for (int frame = 0; frame < 600 && manager && manager->reviveCounter == before &&
                            GameEvents().size() == eventsBefore;
             ++frame)
            runtime->StepFrames(1);
        return manager ? manager->reviveCounter : -1;
    }
};

TEST_F(Revive, NoOffersLeftGoesToGameOverAfterTheKillWithoutAWindow) {
    EnableAnalytics(R"({"ReviveNumber": 0})");
    ASSERT_EQ(GameState::reviveLimit, 0);
    LoadLevel();
    EXPECT_EQ(revive->reviveLimit, 0);
    Kill();
    // The decision falls about 4.5 s after the kill: 4.4 s is just short of it, and the tests that
    // need the window open step 4.6 s.
    Seconds(4.4f);
    EXPECT_EQ(ActiveScene(), "Mansion") << "the kill plays out first";
    EXPECT_THAT(GameEvents(), IsEmpty());
    EXPECT_EQ(OffersWhenDecided(), 0);
    EXPECT_FALSE(WindowShown());
    SettleSceneFlow();
    EXPECT_EQ(ActiveScene(), game::MyScenes::GAME_OVER);
    EXPECT_THAT(GameEvents(), ElementsAre("level_end LOST"));
    // Expects about 4.53 s. Ten settling frames would add some 0.17 s, more than the tolerance, so
    // this also shows the clock stopped with the round.
    EXPECT_NEAR(GameState::roundTime, 2.0f / 60.0f + 4.5f, 0.05f);
    EXPECT_THAT(ads->shown, IsEmpty());
}

TEST_F(Revive, NoVideoReadyCountsTheOfferAndEndsTheRound) {
    EnableAnalytics();
    ads->videoReady = false;
    LoadLevel();
    Kill();
    // The offer is counted even though no window opens.
    EXPECT_EQ(OffersWhenDecided(), 1);
    EXPECT_FALSE(WindowShown());
    SettleSceneFlow();
    EXPECT_EQ(ActiveScene(), game::MyScenes::GAME_OVER);
    EXPECT_THAT(GameEvents(), ElementsAre("Revive - no ad available", "level_end LOST"));
}

TEST_F(Revive, AFailedVideoLeavesTheWindowOpenAndGivingUpEndsTheRound) {
    EnableAnalytics();
    LoadLevel();
    EXPECT_EQ(engine::GameObject::Find("WatchVideoButtonLabel")->GetComponent<engine::Text>()->text,
              "Watch a video to come back");
    EXPECT_EQ(engine::GameObject::Find("RevivePrice")->GetComponent<engine::Text>()->text, "30");
    Kill();
    Seconds(4.6f);
    ASSERT_TRUE(revive->IsReviveMenuOpened());
    EXPECT_TRUE(WindowShown());

    Tap("WatchVideoButton");
    ASSERT_THAT(ads->shown, ElementsAre(game::RewardedAd::REVIVE));
    ads->Finish(false);
    runtime->StepFrames(1);
    EXPECT_TRUE(revive->IsReviveMenuOpened());
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(bus.Count("REVIVE"), 0);

    Tap("GiveUpButton");
    EXPECT_FALSE(WindowShown());
    SettleSceneFlow();
    EXPECT_EQ(ActiveScene(), game::MyScenes::GAME_OVER);
    // The failed video adds no event of its own.
    EXPECT_THAT(GameEvents(), ElementsAre("Revive - cancel", "level_end LOST"));
}

TEST_F(Revive, AWatchedVideoRevivesAndTheLimitCountsOffersOverTheRound) {
    EnableAnalytics(R"({"ReviveNumber": 1})");
    LoadLevel();
    Kill();
    Seconds(4.6f);
    revive->ShowAd();
    ads->Finish(true);
    EXPECT_FALSE(revive->IsReviveMenuOpened());
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(bus.Count("REVIVE"), 1);
    EXPECT_EQ(ActiveScene(), "Mansion");

    // The second kill of the round: the one offer is spent.
    Kill();
    // Still 1 because reviving does not reset the counter; here the wait ends on the level_end
    // event.
    EXPECT_EQ(OffersWhenDecided(), 1);
    EXPECT_FALSE(WindowShown());
    SettleSceneFlow();
    EXPECT_EQ(ActiveScene(), game::MyScenes::GAME_OVER);
    EXPECT_THAT(GameEvents(), ElementsAre("Revive - successful", "level_end LOST"));
}

TEST_F(Revive, CoinsReviveWhenTheBalanceCoversThePrice) {
    struct Case {
        int balance;
        bool revived;
        int balanceAfter;
    };
    // The price is 30: an exact balance leaves 0, 75 leaves 45, and 29 is one short, so it stays
    // untouched and the round ends.
    const Case cases[] = {{30, true, 0}, {75, true, 45}, {29, false, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE("balance " + std::to_string(c.balance));
        engine::SecurePreferences::SetInt("COINS", c.balance);
        LoadLevel();
        // The recorded posts outlast a load; without this the second case would count two REVIVE
        // posts.
        bus.posts.clear();
        Kill();
        Seconds(4.6f);
        ASSERT_TRUE(WindowShown());
        Tap("ReviveWithCoinsButton");
        EXPECT_FALSE(WindowShown());
        EXPECT_EQ(bus.Count("REVIVE"), c.revived ? 1 : 0);
        EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), c.balanceAfter);
        SettleSceneFlow();
        EXPECT_EQ(ActiveScene(), c.revived ? "Mansion" : game::MyScenes::GAME_OVER);
    }
}

TEST_F(Revive, GivingUpWithEveryBagTakenIsSoClose) {
    for (const bool allBags : {true, false}) {
        SCOPED_TRACE(allBags ? "every bag taken" : "bags left");
        game::MoneyBagsManager* bags = nullptr;
        LoadLevel([&] {
            bags = &engine::GameObject::Create("Bags").AddComponent<game::MoneyBagsManager>();
        });
        // Set after loading, since the pointer is filled in by the load callback, and before
        // giving up, which is when it matters.
        bags->canEscape = allBags;
        bus.posts.clear();
        Kill();
        Seconds(4.6f);
        revive->Cancel();
        SettleSceneFlow();
        EXPECT_EQ(bus.Count("ACHIEVEMENT_SO_CLOSE"), allBags ? 1 : 0);
    }
}

}  // namespace
