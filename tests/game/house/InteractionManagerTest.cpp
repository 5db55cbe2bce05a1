/*
 * Checks how taps, clicks and key presses become Clicked calls on objects in the level, and what
 * holds them back: distance, blockers, the quarter-second guard, the shared interaction lock,
 * switched-off input and the interface. Each world test loads a level with an InteractionManager,
 * queues raw input, steps frames and then reads the click counters. Crosshair tests repeat this
 * with a locked mouse and the E key. The last group calls the static input helpers without placing
 * a manager in the level, and once without an input system. Waits of 0.5 s between taps keep the
 * guard from deciding a result meant for another rule.
 */
#include <gtest/gtest.h>

#include "HouseScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/house/Crosshair.h"
#include "game/house/InteractionManager.h"

namespace {

using game::InteractionManager;
using game::Messages;
using game::Messenger;
using house_test::HouseScene;
using house_test::LongAction;
using house_test::TapCounter;

// Adds an InteractionManager to the house level; the player, camera and tap helpers come from
// HouseScene.
class InteractionTest : public HouseScene {
protected:
    // The lambda borrows build and the test's locals by reference. That holds because Load builds
    // the level before it returns; loading "Level" again later without registering it anew would
    // use references that have ended.
    void LoadWith(const std::function<void()>& build) {
        Load([&] {
            engine::GameObject::Create("Interaction").AddComponent<InteractionManager>();
            build();
        });
    }
};

TEST_F(InteractionTest, ReachesObjectsWithinTheTapDistanceOnly) {
    struct Case {
        float distance;  ///< from where the tap's cast starts to the object's near face [m]
        bool interacts;
    };
    // The reach ends between 1.6 m and 1.8 m, measured from the near plane to the near face. For
    // 1.6 m, BoxAhead puts the box's centre 0.05 + 1.6 + 0.2 = 1.85 m from the eyes.
    const Case cases[] = {{0.5f, true}, {1.6f, true}, {1.8f, false}, {3.0f, false}};
    TapCounter* target = nullptr;
    LoadWith([&] { target = &Tappable("Wardrobe", 1.0f); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        target->transform().SetPosition(BoxAhead(c.distance));
        target->clicks = 0;
        // Lets the guard from the previous case run out; otherwise a near object tapped after
        // another hit could be refused for timing instead of distance.
        Seconds(0.5f);
        Tap();
        EXPECT_EQ(target->clicks, c.interacts ? 1 : 0);
    }
}

TEST_F(InteractionTest, FirstFingerThatReachesAnObjectDecidesTheFrame) {
    TapCounter* left = nullptr;
    TapCounter* right = nullptr;
    LoadWith([&] {
        left = &Tappable("Left", 1.0f, -0.5f);
        right = &Tappable("Right", 1.0f, 0.5f);
    });
    const glm::vec2 onLeft = ScreenPointOf(left->transform().position());
    const glm::vec2 onRight = ScreenPointOf(right->transform().position());
    const glm::vec2 onNothing{50.0f, 650.0f};

    // The miss is passed over, the second finger reaches Right and settles the frame, and the
    // third is ignored although it lies on Left. The next TapFrame swaps the order to show that
    // finger order decides, not position.
    TapFrame({onNothing, onRight, onLeft});
    EXPECT_EQ(right->clicks, 1);
    EXPECT_EQ(left->clicks, 0);

    Seconds(0.5f);
    TapFrame({onLeft, onRight});
    EXPECT_EQ(left->clicks, 1);
    EXPECT_EQ(right->clicks, 1);
}

TEST_F(InteractionTest, BlockerShieldsWhatLiesBehindItButLeavesOtherFingers) {
    TapCounter* behind = nullptr;
    TapCounter* beside = nullptr;
    LoadWith([&] {
        behind = &Tappable("Drawer", 1.2f);
        beside = &Tappable("Bag", 1.0f, 0.7f);
        auto& glass = engine::GameObject::Create("Glass");
        glass.SetTag(InteractionManager::kBlockerTag);
        glass.SetLayer(interactableLayer);
        // The glass stands between the eyes and the drawer, whose near face is 1.25 m away. It
        // reaches only 0.15 m to each side, while the line to the bag passes 0.6 m ahead at about
        // 0.34 m sideways and so clears it.
        glass.transform().SetPosition(eyePosition + glm::vec3(0.0f, 0.0f, 0.6f));
        glass.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.6f, 0.05f});
    });
    // A blocked tap does not start the guard either: the bag is tapped in the very next frame,
    // without a wait, and still counts.
    Tap();
    EXPECT_EQ(behind->clicks, 0);

    // The blocker does not use up the frame: the next finger still counts.
    TapFrame({house_test::kScreenCentre, ScreenPointOf(beside->transform().position())});
    EXPECT_EQ(behind->clicks, 0);
    EXPECT_EQ(beside->clicks, 1);
}

TEST_F(InteractionTest, TapsCloserThanAQuarterSecondCountOnce) {
    TapCounter* bag = nullptr;
    engine::GameObject* bare = nullptr;
    LoadWith([&] {
        bag = &Tappable("Bag", 1.0f);
        bare = &engine::GameObject::Create("BareCollider");
        bare->SetLayer(interactableLayer);
        // Sits beside the bag: it covers x from 0.4 to 0.8 and the bag covers -0.2 to 0.2, so a
        // tap on one cannot hit the other.
        bare->transform().SetPosition(eyePosition + glm::vec3(0.6f, 0.0f, 1.2f));
        bare->AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.4f));
    });
    Tap();
    Seconds(0.2f);
    Tap();
    EXPECT_EQ(bag->clicks, 1);
    // 0.3 s is longer than the guard whether it is measured from the counted tap or from the
    // refused one.
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(bag->clicks, 2);

    // A collider with no interactable on it still takes the tap and restarts the guard.
    Seconds(0.5f);
    Tap(ScreenPointOf(bare->transform().position()));
    Seconds(0.1f);
    Tap();
    EXPECT_EQ(bag->clicks, 2);
}

TEST_F(InteractionTest, OnlyTheFrameAFingerLandsCounts) {
    TapCounter* door = nullptr;
    LoadWith([&] { door = &Tappable("Door", 1.0f); });
    engine::Input::QueueFingerDown(3, house_test::kScreenCentre);
    Seconds(1.0f);  // held on the door for a second
    EXPECT_EQ(door->clicks, 1);
    engine::Input::QueueFingerUp(3, house_test::kScreenCentre);

    // A finger that lands elsewhere and slides onto the door does nothing.
    Seconds(0.5f);
    engine::Input::QueueFingerDown(4, {50.0f, 50.0f});
    // The landing needs a frame of its own, so that the slide onto the door arrives as a move of a
    // finger already down.
    runtime.StepFrames(1);
    engine::Input::QueueFingerMove(4, house_test::kScreenCentre);
    Seconds(0.5f);
    EXPECT_EQ(door->clicks, 1);
}

TEST_F(InteractionTest, StopsBeingTappableInEachOfTheThreeWays) {
    // Each entry turns the object off when given true and back on when given false. All three run
    // on the same bag, so each must undo itself fully or the next entry would fail for the wrong
    // reason.
    const std::vector<std::pair<const char*, std::function<void(engine::GameObject&, bool)>>> ways =
        {
            {"layer set to Default",
             [this](engine::GameObject& o, bool off) {
                 o.SetLayer(off ? engine::Layers::Default : interactableLayer);
             }},
            {"collider disabled",
             [](engine::GameObject& o, bool off) {
                 o.GetComponent<engine::BoxCollider>()->SetEnabled(!off);
             }},
            {"object deactivated", [](engine::GameObject& o, bool off) { o.SetActive(!off); }},
        };
    TapCounter* bag = nullptr;
    LoadWith([&] { bag = &Tappable("Bag", 1.0f); });
    for (const auto& [way, turn] : ways) {
        SCOPED_TRACE(way);
        bag->clicks = 0;
        turn(bag->gameObject(), true);
        Seconds(0.5f);
        Tap();
        EXPECT_EQ(bag->clicks, 0);
        turn(bag->gameObject(), false);
        Seconds(0.5f);
        Tap();
        EXPECT_EQ(bag->clicks, 1);
    }
}

TEST_F(InteractionTest, InputOffSilencesTapsUntilOneInputOn) {
    TapCounter* bag = nullptr;
    LoadWith([&] { bag = &Tappable("Bag", 1.0f); });
    Messenger::post(Messages::INPUT_OFF);
    Messenger::post(Messages::INPUT_OFF);  // attack and pause together: no count is kept
    Tap();
    Seconds(0.5f);
    EXPECT_EQ(bag->clicks, 0);
    // One INPUT_ON undoes both INPUT_OFF posts. The count then goes to 1 and not 2, so the tap
    // made while input was off is dropped, not kept for later.
    Messenger::post(Messages::INPUT_ON);
    Tap();
    EXPECT_EQ(bag->clicks, 1);
}

TEST_F(InteractionTest, LongActionHoldsTheLockUntilItEnds) {
    LongAction* piano = nullptr;
    TapCounter* door = nullptr;
    LoadWith([&] {
        piano = &Tappable<LongAction>("Piano", 1.0f, -0.5f);
        piano->seconds = 2.0f;
        door = &Tappable("Door", 1.0f, 0.5f);
    });
    const glm::vec2 onDoor = ScreenPointOf(door->transform().position());
    Tap(ScreenPointOf(piano->transform().position()));
    EXPECT_EQ(piano->clicks, 1);
    // The flag is shared by all interactables, which is how the piano's two-second hold also stops
    // the door. The door is tried after about 1 s and refused, then again after about 2.5 s, when
    // Play has called InteractionEnd.
    EXPECT_TRUE(game::Interactable::isAnyActive);
    Seconds(1.0f);
    Tap(onDoor);
    EXPECT_EQ(door->clicks, 0);
    Seconds(1.5f);
    EXPECT_FALSE(game::Interactable::isAnyActive);
    Tap(onDoor);
    EXPECT_EQ(door->clicks, 1);
}

TEST_F(InteractionTest, LockDiesWithTheObjectThatHeldIt) {
    LongAction* piano = nullptr;
    LoadWith([&] { piano = &Tappable<LongAction>("Piano", 1.0f); });
    Tap();
    ASSERT_EQ(piano->clicks, 1);
    ASSERT_TRUE(game::Interactable::isAnyActive);

    // The round ends during the melody; the next round must still be playable.
    TapCounter* bag = nullptr;
    // Registers a second scene by hand because Load always builds "Level". MakePlayer has to run
    // here too, since it creates this scene's player and points camera at the new one.
    runtime.scenes().Register(
        {"NextRound", [&](engine::Scene&) {
             engine::GameObject::Create("Interaction").AddComponent<InteractionManager>();
             MakePlayer();
             bag = &Tappable("Bag", 1.0f);
         }});
    runtime.scenes().LoadSceneNow("NextRound");
    // Read before any frame is stepped, so loading the scene must itself release the lock. The
    // melody was cut off in its wait and never reached its own InteractionEnd.
    EXPECT_FALSE(game::Interactable::isAnyActive);
    Seconds(0.5f);
    Tap();
    EXPECT_EQ(bag->clicks, 1);
}

TEST_F(InteractionTest, TapOnTheInterfaceDoesNotReachTheWorld) {
    TapCounter* bag = nullptr;
    LoadWith([&] {
        bag = &Tappable("Bag", 1.0f);
        auto& canvasObject = engine::GameObject::Create("Hud");
        canvasObject.AddComponent<engine::RectTransform>();
        canvasObject.AddComponent<engine::Canvas>();
        auto& button = engine::GameObject::Create("PauseButton", &canvasObject);
        // Anchored to the middle of the screen, so the image covers the centre point where Tap
        // lands, in front of a bag that is within reach.
        button.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                 {200.0f, 200.0f});
        button.AddComponent<engine::Image>();
    });
    engine::EventSystem::Current();
    Tap();
    EXPECT_EQ(bag->clicks, 0);
}

// Level with a bag straight ahead and a crosshair; each LoadDesktop call builds it anew and
// replaces both pointers.
class CrosshairTest : public InteractionTest {
protected:
    // Keys and mouse, the mouse looking: what a window gives the round.
    void LoadDesktop(float bagDistance) {
        LoadWith([&] {
            bag = &Tappable("Bag", bagDistance);
            crosshair = &engine::GameObject::Create("Crosshair").AddComponent<game::Crosshair>();
        });
        // With mouse-as-touch off, a click is not turned into a finger, so the tests exercise the
        // crosshair's own path. The pointer is then parked near a corner: a hit on the bag can
        // only come from aiming at the screen centre.
        engine::Input::SetMouseAsTouch(false);
        engine::Input::SetCursorLocked(true);
        engine::Input::QueueMouseMove({30.0f, 30.0f}, {1.0f, 0.0f});  // the pointer is elsewhere
        runtime.StepFrames(1);
    }
    void PressE() {
        engine::Input::QueueKey(engine::Key::E, true);
        runtime.StepFrames(1);
        engine::Input::QueueKey(engine::Key::E, false);
        runtime.StepFrames(1);
    }
    void Click() {
        // Press and release are queued for the same frame, so a click shorter than a frame must
        // still count. PressE instead gives each its own frame.
        engine::Input::QueueMouseButton(engine::MouseButton::Left, true);
        engine::Input::QueueMouseButton(engine::MouseButton::Left, false);
        runtime.StepFrames(2);
    }

    TapCounter* bag = nullptr;
    game::Crosshair* crosshair = nullptr;
};

TEST_F(CrosshairTest, TheInteractKeyAndAClickActOnWhatTheCrosshairPointsAt) {
    // Beyond a finger's reach, within the crosshair's: a bag on the floor a step ahead.
    LoadDesktop(2.0f);
    EXPECT_TRUE(crosshair->IsShown());
    EXPECT_EQ(crosshair->shownHint(), "E  Take");
    Click();
    EXPECT_EQ(bag->clicks, 1);
    Seconds(0.5f);
    PressE();
    EXPECT_EQ(bag->clicks, 2);

    engine::Input::SetCursorLocked(false);  // a free pointer is for menus
    Seconds(0.5f);
    Click();
    EXPECT_EQ(bag->clicks, 2);
    EXPECT_FALSE(crosshair->IsShown());
}

TEST_F(CrosshairTest, APressThatReachesNothingFlashesAndSaysWhenTheObjectIsTooFar) {
    struct Case {
        float distance;  ///< of the bag beyond the near plane [m]
        const char* words;
    };
    // The crosshair reaches 2 m in the test above but not 4 m, where the bag is still near enough
    // for the advice to step closer. Both distances flash.
    const Case cases[] = {{4.0f, "Too far: step closer"}, {20.0f, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        LoadDesktop(c.distance);
        EXPECT_EQ(crosshair->shownHint(), "") << "no hint for what is out of reach";
        PressE();
        EXPECT_EQ(bag->clicks, 0);
        EXPECT_TRUE(crosshair->isFlashing());
        EXPECT_EQ(crosshair->shownHint(), c.words);
        Seconds(2.0f);
        EXPECT_FALSE(crosshair->isFlashing());
        EXPECT_EQ(crosshair->shownHint(), "");
    }
}

TEST_F(CrosshairTest, AFingerBringsTouchBackAndHidesTheCrosshair) {
    LoadDesktop(1.0f);
    ASSERT_TRUE(crosshair->IsShown());
    // The cursor stays locked here, so it is the finger that hides the crosshair and not a freed
    // pointer. The later key press both brings it back and acts on the bag, giving the second
    // click.
    Tap(ScreenPointOf(bag->transform().position()));
    EXPECT_EQ(bag->clicks, 1);
    EXPECT_FALSE(crosshair->IsShown());
    Seconds(0.5f);
    PressE();
    EXPECT_TRUE(crosshair->IsShown()) << "a key press is keys and mouse again";
    EXPECT_EQ(bag->clicks, 2);
}

// Action ids of the game's input table.
constexpr int kRun = 8;
constexpr int kVertical = 16;
constexpr int kMap = 31;
constexpr int kAccept = 33;
constexpr int kDecline = 34;

class InputHelpersTest : public HouseScene {
protected:
    // Queues the release without stepping a frame, so the key stays down until the caller steps.
    // Pressing the same key again first needs a StepFrames, or release and press fall into one
    // frame.
    void Press(engine::Key key) {
        engine::Input::QueueKey(key, true);
        runtime.StepFrames(1);
        engine::Input::QueueKey(key, false);
    }
};

TEST_F(InputHelpersTest, MappingTwiceCallsOnceAndRemovingStops) {
    Load([] {});
    int opened = 0;
    const int owner = 0;
    // Only the address of owner matters; with the action id it identifies the mapping. Repeating
    // the same pair must leave a single callback, so one press of M gives 1 and not 2.
    InteractionManager::SetActionMapping(
        &owner, [&] { ++opened; }, kMap);
    InteractionManager::SetActionMapping(
        &owner, [&] { ++opened; }, kMap);
    Press(engine::Key::M);
    EXPECT_EQ(opened, 1);
    runtime.StepFrames(1);
    InteractionManager::RemoveActionMapping(&owner, kMap);
    Press(engine::Key::M);
    EXPECT_EQ(opened, 1);
}

TEST_F(InputHelpersTest, ButtonQueriesAnswerForTheFrameOfThePress) {
    Load([] {});
    struct Case {
        engine::Key key;
        bool accept, decline, dismiss, backwards;
    };
    // Dismissing a dialog accepts either the accept or the decline button. S is the negative side
    // of the vertical axis, and Left Shift shows that an unrelated key answers none of the
    // queries.
    const Case cases[] = {
        {engine::Key::Return, true, false, true, false},
        {engine::Key::Backspace, false, true, true, false},
        {engine::Key::S, false, false, false, true},
        {engine::Key::LeftShift, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        engine::Input::QueueKey(c.key, true);
        runtime.StepFrames(1);
        EXPECT_EQ(InteractionManager::GetButtonDown(kAccept), c.accept);
        EXPECT_EQ(InteractionManager::GetButtonDown(kDecline), c.decline);
        EXPECT_EQ(InteractionManager::DismissDialogButtonPressed(), c.dismiss);
        EXPECT_EQ(InteractionManager::GetNegativeButtonDown(kVertical), c.backwards);
        runtime.StepFrames(1);  // still held: no longer "down"
        EXPECT_FALSE(InteractionManager::DismissDialogButtonPressed());
        // The release gets a frame of its own so that the next case starts with no key held.
        engine::Input::QueueKey(c.key, false);
        runtime.StepFrames(1);
    }
}

TEST_F(InputHelpersTest, ActivatingACategoryLeavesOnlyItsMapsLive) {
    Load([] {});
    InteractionManager::ActivateInputCategory(engine::InputCategory::Modal);
    // Both keys go down in the same frame. The accept answer proves that the input arrived, so the
    // silent run action is due to the active category alone.
    engine::Input::QueueKey(engine::Key::LeftShift, true);
    engine::Input::QueueKey(engine::Key::Return, true);
    runtime.StepFrames(1);
    EXPECT_FALSE(InteractionManager::GetButtonDown(kRun));  // not in the modal map
    EXPECT_TRUE(InteractionManager::GetButtonDown(kAccept));
}

// Uses a bare Runtime because the HouseScene fixture would install an input system. Each helper
// must then do nothing or answer false, even with a key queued.
TEST(InputHelpersWithoutInputMap, DoNothingAndAnswerFalse) {
    engine::Runtime runtime;  // no input system installed
    runtime.scenes().Register({"Boot", [](engine::Scene&) {}});
    runtime.scenes().LoadSceneNow("Boot");
    int calls = 0;
    InteractionManager::SetActionMapping(
        &calls, [&] { ++calls; }, kAccept);
    InteractionManager::RemoveActionMapping(&calls, kAccept);
    InteractionManager::ActivateInputCategory(engine::InputCategory::Gameplay);
    engine::Input::QueueKey(engine::Key::Return, true);
    runtime.StepFrames(1);
    EXPECT_FALSE(InteractionManager::GetButtonDown(kAccept));
    EXPECT_FALSE(InteractionManager::GetNegativeButtonDown(kVertical));
    EXPECT_FALSE(InteractionManager::DismissDialogButtonPressed());
    EXPECT_EQ(calls, 0);
}

}  // namespace
