/*
 * Checks the message bus, where handlers register under an id and a post calls those with a
 * matching signature at once, the last registered first. The bus is one set of tables for the
 * whole process, one table per signature, all known to a registry that can clear them together.
 * The tests cover delivery, double registration and removal, then handlers that change the tables
 * while a post is running. The last ones tie the clearing to the unloading of a scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/MessageTableRegistry.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/Messenger.h"

namespace {

using game::Messages;
using game::Messenger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every call into a log shared by the listeners of one test, so the order shows.
struct Listener {
    std::string name;
    // Points to the fixture's log, which several listeners share; it must outlive them.
    std::vector<std::string>* log = nullptr;

    void OnPlain() { log->push_back(name); }
    void OnFlag(bool value) { log->push_back(name + (value ? ":true" : ":false")); }
    void OnNumber(int value) { log->push_back(name + ":" + std::to_string(value)); }
    void OnText(const std::string& text) { log->push_back(name + ":" + text); }
    // Looks only at whether the pointer is null and does not follow it, so a made-up address will
    // do.
    void OnItem(game::Interactable* item) { log->push_back(name + (item ? ":item" : ":null")); }
    void OnTrap(int totem, float multiplier) {
        // std::to_string writes a float with six decimals, 1.5 as 1.500000, so the expectation has
        // to be built the same way.
        log->push_back(name + ":" + std::to_string(totem) + "x" + std::to_string(multiplier));
    }
    void OnOther() { log->push_back(name + ".other"); }
};

class MessengerTest : public ::testing::Test {
protected:
    // Listeners live on the stack of a test and the tables outlive it, so they are cleared on both
    // sides: a handler left behind would point to a dead object.
    MessengerTest() { game::MessageTableRegistry::clearAllTables(); }
    ~MessengerTest() override { game::MessageTableRegistry::clearAllTables(); }
    Listener Make(std::string name) { return Listener{std::move(name), &log}; }
    std::vector<std::string> log;
};

TEST_F(MessengerTest, PostingAnUnobservedIdCallsNobodyAndDoesNotFail) {
    Listener a = Make("a");
    // One handler is registered under another id. The post of PAUSE also carries a bool, so it
    // reaches the same table and must still not call it.
    Messenger::addObserver(Messages::CHASE, &a, &Listener::OnFlag);
    Messenger::post(Messages::WIN);
    Messenger::post(Messages::PAUSE, true);
    Messenger::post(Messages::COINS, 300);
    Messenger::post(Messages::OBJECTIVE, "Find the bags");
    // The cast is needed to choose the signature, as a bare null has no pointer type to go by.
    Messenger::post(Messages::START_COLLECTIBLE_ANIMATION,
                    static_cast<game::Interactable*>(nullptr));
    Messenger::post(Messages::WITCH_TRAP_ACTIVATED, 1, 0.5f);
    Messenger::post(Messages::NONE_);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(MessengerTest, DeliversTheArgumentsOfEverySignature) {
    Listener a = Make("a");
    int item = 0;
    // The bus passes the pointer through untouched, so the address of an int can stand for an item
    // nobody opens.
    auto* itemPointer = reinterpret_cast<game::Interactable*>(&item);  // only compared
    Messenger::addObserver(Messages::EYE_FOUND, &a, &Listener::OnPlain);
    Messenger::addObserver(Messages::CHASE, &a, &Listener::OnFlag);
    Messenger::addObserver(Messages::COINS, &a, &Listener::OnNumber);
    Messenger::addObserver(Messages::FEEDBACK_LABEL, &a, &Listener::OnText);
    Messenger::addObserver(Messages::START_COLLECTIBLE_ANIMATION, &a, &Listener::OnItem);
    Messenger::addObserver(Messages::WITCH_TRAP_ACTIVATED, &a, &Listener::OnTrap);

    Messenger::post(Messages::EYE_FOUND);
    Messenger::post(Messages::CHASE, false);
    Messenger::post(Messages::COINS, 450);
    Messenger::post(Messages::FEEDBACK_LABEL, "It is locked");  // a literal is text, not a bool
    Messenger::post(Messages::FEEDBACK_LABEL, std::string("Too heavy"));
    Messenger::post(Messages::START_COLLECTIBLE_ANIMATION, itemPointer);
    Messenger::post(Messages::WITCH_TRAP_ACTIVATED, 2, 1.5f);
    EXPECT_THAT(log, ElementsAre("a", "a:false", "a:450", "a:It is locked", "a:Too heavy", "a:item",
                                 "a:2x" + std::to_string(1.5f)));
}

TEST_F(MessengerTest, RegisteringTwiceCallsOncePerPostAndOneRemovalEndsIt) {
    Listener a = Make("a");
    Messenger::addObserver(Messages::MONEY_BAG_FOUND, &a, &Listener::OnPlain);
    // The second registration is dropped, not counted: one post logs one call, and a single
    // removal is enough to silence the handler.
    Messenger::addObserver(Messages::MONEY_BAG_FOUND, &a, &Listener::OnPlain);
    Messenger::post(Messages::MONEY_BAG_FOUND);
    EXPECT_THAT(log, ElementsAre("a"));

    Messenger::removeObserver(Messages::MONEY_BAG_FOUND, &a, &Listener::OnPlain);
    Messenger::post(Messages::MONEY_BAG_FOUND);
    EXPECT_THAT(log, ElementsAre("a"));
}

TEST_F(MessengerTest, AHandlerIsItsTargetAndItsMethodTogether) {
    Listener a = Make("a");
    Listener b = Make("b");
    Messenger::addObserver(Messages::DEATH, &a, &Listener::OnPlain);
    Messenger::addObserver(Messages::DEATH, &b, &Listener::OnPlain);  // same method, other target
    // The two listeners share a method and the two methods share a target; all three pairs must be
    // kept apart.
    Messenger::addObserver(Messages::DEATH, &a, &Listener::OnOther);  // same target, other method
    Messenger::post(Messages::DEATH);
    EXPECT_THAT(log, ElementsAre("a.other", "b", "a"));  // last registered first

    log.clear();
    Messenger::removeObserver(Messages::DEATH, &a, &Listener::OnPlain);
    // Removing a handler that was not registered under the id does nothing, and in particular
    // leaves its registration under DEATH alone.
    Messenger::removeObserver(Messages::REVIVE, &b, &Listener::OnPlain);  // never registered
    Messenger::post(Messages::DEATH);
    EXPECT_THAT(log, ElementsAre("a.other", "b"));
}

TEST_F(MessengerTest, SignaturesNeverMeetEvenUnderTheSameId) {
    Listener plain = Make("plain");
    Listener flag = Make("flag");
    Listener number = Make("number");
    Listener pair = Make("pair");
    Messenger::addObserver(Messages::SPRINT_EFFECT, &plain, &Listener::OnPlain);
    Messenger::addObserver(Messages::SPRINT_EFFECT, &flag, &Listener::OnFlag);
    Messenger::addObserver(Messages::SPRINT_EFFECT, &number, &Listener::OnNumber);
    // No post below carries an int and a float, so this one must stay out of the log throughout.
    Messenger::addObserver(Messages::SPRINT_EFFECT, &pair, &Listener::OnTrap);

    Messenger::post(Messages::SPRINT_EFFECT, true);
    EXPECT_THAT(log, ElementsAre("flag:true"));
    log.clear();
    Messenger::post(Messages::SPRINT_EFFECT);
    EXPECT_THAT(log, ElementsAre("plain"));
    log.clear();
    // An int goes to the number handler alone and is not turned into a bool for the flag handler.
    Messenger::post(Messages::SPRINT_EFFECT, 3);
    EXPECT_THAT(log, ElementsAre("number:3"));
}

// Removes itself the first time it is called, as the tutorial and the journal entries do.
struct OneShot {
    std::vector<std::string>* log = nullptr;
    void OnFound() {
        log->push_back("once");
        // The registration disappears while the post that called this method is still going
        // through the handlers.
        Messenger::removeObserver(Messages::EYE_FOUND, this, &OneShot::OnFound);
    }
};

TEST_F(MessengerTest, AHandlerThatRemovesItselfLeavesTheEarlierOnesCalled) {
    Listener first = Make("first");
    Listener second = Make("second");
    // Registered third of four. As calls run backwards, second and first are still waiting when it
    // removes itself, and neither may be passed over or called twice.
    OneShot once{&log};
    Listener last = Make("last");
    Messenger::addObserver(Messages::EYE_FOUND, &first, &Listener::OnPlain);
    Messenger::addObserver(Messages::EYE_FOUND, &second, &Listener::OnPlain);
    Messenger::addObserver(Messages::EYE_FOUND, &once, &OneShot::OnFound);
    Messenger::addObserver(Messages::EYE_FOUND, &last, &Listener::OnPlain);

    Messenger::post(Messages::EYE_FOUND);
    EXPECT_THAT(log, ElementsAre("last", "once", "second", "first"));
    log.clear();
    Messenger::post(Messages::EYE_FOUND);
    // The second post shows that the removal lasted and the others kept their order.
    EXPECT_THAT(log, ElementsAre("last", "second", "first"));
}

// Registers a newcomer while a post is under way.
struct Recruiter {
    // Must be set before the first post, as its address is registered from inside the handler.
    Listener* newcomer = nullptr;
    std::vector<std::string>* log = nullptr;
    void OnActivated() {
        log->push_back("recruiter");
        // Runs on each call, so the second post registers the newcomer again; the double is
        // ignored and it is still called once.
        Messenger::addObserver(Messages::MONSTER_ACTIVATED, newcomer, &Listener::OnPlain);
    }
};

TEST_F(MessengerTest, AHandlerAddedDuringAPostWaitsForTheNextOne) {
    Listener early = Make("early");
    Listener newcomer = Make("newcomer");
    Recruiter recruiter{&newcomer, &log};
    Messenger::addObserver(Messages::MONSTER_ACTIVATED, &early, &Listener::OnPlain);
    Messenger::addObserver(Messages::MONSTER_ACTIVATED, &recruiter, &Recruiter::OnActivated);

    Messenger::post(Messages::MONSTER_ACTIVATED);
    // The newcomer is already registered at this point, but the running post keeps to the handlers
    // it began with.
    EXPECT_THAT(log, ElementsAre("recruiter", "early"));
    log.clear();
    Messenger::post(Messages::MONSTER_ACTIVATED);
    // As the latest registration it now comes first.
    EXPECT_THAT(log, ElementsAre("newcomer", "recruiter", "early"));
}

// Wipes the bus from inside a post, as a scene switched at once would.
struct Wiper {
    std::vector<std::string>* log = nullptr;
    void OnWin() {
        log->push_back("wiper");
        // Empties the table that the current post is still working through.
        game::MessageTableRegistry::clearAllTables();
    }
};

TEST_F(MessengerTest, ClearingTheTablesDuringAPostEndsThatPost) {
    Listener before = Make("before");
    Wiper wiper{&log};
    Messenger::addObserver(Messages::WIN, &before, &Listener::OnPlain);
    // Registered last and so called first, which leaves the other handler pending when the tables
    // are emptied. It must not be called afterwards, since a cleared handler may belong to an
    // object that is already gone.
    Messenger::addObserver(Messages::WIN, &wiper, &Wiper::OnWin);
    Messenger::post(Messages::WIN);
    EXPECT_THAT(log, ElementsAre("wiper"));
    // Nobody is registered any more, so the log does not grow.
    Messenger::post(Messages::WIN);
    EXPECT_THAT(log, ElementsAre("wiper"));
}

// A component of a level that listens the way the game's components do: from Start on.
struct LevelObserver : engine::Component {
    // Static, so that the count can still be read after the scene has destroyed the component.
    static inline int calls = 0;
    void Start() override {
        // There is no matching removal in this component; it relies on the cleaner in its scene.
        Messenger::addObserver(Messages::CHASE, this, &LevelObserver::OnChase);
        Messenger::addObserver(Messages::DEATH, this, &LevelObserver::OnDeath);
    }
    void OnChase(bool) { ++calls; }
    void OnDeath() { ++calls; }
};

TEST_F(MessengerTest, UnloadingTheSceneDropsEveryObserverOfIt) {
    engine::Runtime runtime;
    runtime.scenes().Register(
        {"Mansion", [](engine::Scene& scene) {
             // The cleaner clears the tables when it goes with its scene, which spares the other
             // components from removing their handlers one by one.
             scene.CreateObject("Cleaner").AddComponent<game::MessageTablesCleaner>();
             scene.CreateObject("Lamp").AddComponent<LevelObserver>();
         }});
    runtime.scenes().Register({"Over", [](engine::Scene&) {}});
    runtime.scenes().LoadSceneNow("Mansion");
    // Start has not run right after the load; this frame runs it and so registers the handlers.
    runtime.StepFrames(1);
    // The counter belongs to the type and not to this test, so it is set to a known value first.
    LevelObserver::calls = 0;
    Messenger::post(Messages::CHASE, true);
    Messenger::post(Messages::DEATH);
    EXPECT_EQ(LevelObserver::calls, 2);

    // The switch happens in the next frame, which destroys the lamp and the cleaner together.
    runtime.scenes().LoadScene("Over");
    runtime.StepFrames(1);
    ASSERT_EQ(runtime.scenes().GetActiveScene()->name(), "Over");
    Messenger::post(Messages::CHASE, true);  // the lamp is gone: calling it would be a crash
    Messenger::post(Messages::DEATH);
    EXPECT_EQ(LevelObserver::calls, 2);
    // Asks the table itself, as an unchanged count alone would not show that the handler was
    // really removed.
    EXPECT_EQ(game::MessageTable<bool>::Get().ObserverCount(static_cast<int>(Messages::CHASE)), 0u);
}

// A table of a signature the game does not use, to watch the registry itself.
struct CountingTable : game::MessageTableBase {
    // Counts how often the registry clears it, and holds no handlers.
    int clears = 0;
    void Clear() override { ++clears; }
};

TEST(MessageTableRegistry, ClearsEveryRegisteredTableOnce) {
    // Static because the registry has no removal here and later clears still reach the table after
    // the test has ended.
    static CountingTable table;  // the registry keeps it for the whole process
    game::MessageTableRegistry::registerTable(table);
    // A second registration of the same table must not lead to a second clear.
    game::MessageTableRegistry::registerTable(table);
    // Only the difference is checked, so earlier clears do not matter.
    const int before = table.clears;
    game::MessageTableRegistry::clearAllTables();
    EXPECT_EQ(table.clears, before + 1);
}

}  // namespace
