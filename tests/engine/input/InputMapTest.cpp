/*
 * Checks how queued device input becomes button, axis and handler results for the game's actions.
 * Events queued on Input have no effect until Step runs a frame, after which the map is asked
 * about that frame. A press counts as down for one frame and as held until release, so tests let a
 * key go and step again before reusing it. The active category decides which actions answer. Apart
 * from the last test, all rely on the fixture having the input system and default bindings in
 * place.
 */
#include <vector>

#include "engine/input/InputCodes.h"
#include "tests/engine/input/InputFixture.h"

namespace {

using engine::GamepadAxis;
using engine::Input;
using engine::Key;
using engine::InputCategory::Gameplay;
using engine::InputCategory::MainMenu;
using engine::InputCategory::Modal;

class InputMapTest : public InputFixture {};

TEST_F(InputMapTest, ButtonDownOnlyOnTheFrameOfThePress) {
    Input::QueueKey(Key::LeftShift, true);
    std::vector<bool> down, held;
    // The key is queued once, before the loop, so frames two and three show a held key without a
    // new press.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        down.push_back(map().GetButtonDown(action::Run));
        held.push_back(map().GetButton(action::Run));
    }
    Input::QueueKey(Key::LeftShift, false);
    Step();
    EXPECT_EQ(down, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(held, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(map().GetButtonUp(action::Run));
    EXPECT_FALSE(map().GetButton(action::Run));
}

// By the end of the frame the key is up again, yet the press must still be reported, or a quick
// tap would be lost. It lasts for that frame only.
TEST_F(InputMapTest, APressAndReleaseWithinOneFrameStillCountsAsDown) {
    Input::QueueKey(Key::M, true);
    Input::QueueKey(Key::M, false);
    Step();
    EXPECT_TRUE(map().GetButtonDown(action::Map));
    Step();
    EXPECT_FALSE(map().GetButtonDown(action::Map));
}

TEST_F(InputMapTest, DefaultKeysReachTheirActions) {
    struct Case {
        Key key;
        int actionId;
    };
    const Case cases[] = {
        {Key::E, action::Interact},
        {Key::Escape, action::Menu},
        {Key::M, action::Map},
        {Key::Q, action::EnemyVision},
        {Key::J, action::Journal},
        {Key::Return, action::Accept},
        {Key::Backspace, action::Decline},
        {Key::RightShift, action::Run},
    };
    for (const Case& c : cases) {
        Input::QueueKey(c.key, true);
        Step();
        EXPECT_TRUE(map().GetButtonDown(c.actionId)) << engine::KeyName(c.key);
        // Letting go and stepping leaves no key held for the next case, so each press is tested
        // alone.
        Input::QueueKey(c.key, false);
        Step();
    }
}

TEST_F(InputMapTest, NegativeButtonAndAxisOfAMovementAction) {
    Input::QueueKey(Key::S, true);
    Step();
    // An action can have keys for both directions. S is the negative one here: it gives an axis of
    // -1 and is not reported as a normal press.
    EXPECT_TRUE(map().GetNegativeButtonDown(action::Vertical));
    EXPECT_FALSE(map().GetButtonDown(action::Vertical));
    EXPECT_FLOAT_EQ(map().GetAxis(action::Vertical), -1.0f);
    Input::QueueKey(Key::W, true);  // both held: they cancel
    Step();
    // S is still held but was pressed a frame ago, so only W is new. The axis adds +1 and -1 to 0.
    EXPECT_FALSE(map().GetNegativeButtonDown(action::Vertical));
    EXPECT_TRUE(map().GetButtonDown(action::Vertical));
    EXPECT_FLOAT_EQ(map().GetAxis(action::Vertical), 0.0f);
}

TEST_F(InputMapTest, SticksPushedPastHalfWayPressOnce) {
    Input::QueueGamepadConnected(true);
    // At -0.3 the stick is past the dead zone, so the axis follows it, but short of the point
    // where it counts as a button.
    Input::QueueGamepadAxis(GamepadAxis::LeftY, -0.3f);
    Step();
    EXPECT_FALSE(map().GetNegativeButtonDown(action::UIVertical));
    EXPECT_FLOAT_EQ(map().GetAxis(action::Vertical), -0.3f);
    // Going from -0.3 to -0.9 passes half way and presses once. Moving on to -1.0 stays on the
    // same side, so it is no second press.
    Input::QueueGamepadAxis(GamepadAxis::LeftY, -0.9f);
    Step();
    EXPECT_TRUE(map().GetNegativeButtonDown(action::UIVertical));
    Input::QueueGamepadAxis(GamepadAxis::LeftY, -1.0f);
    Step();
    EXPECT_FALSE(map().GetNegativeButtonDown(action::UIVertical)) << "still held";
    Input::QueueGamepadAxis(GamepadAxis::LeftY, 0.1f);  // inside the dead zone
    Step();
    EXPECT_FLOAT_EQ(map().GetAxis(action::Vertical), 0.0f);
    Input::QueueGamepadAxis(GamepadAxis::TriggerRight, 1.0f);
    Step();
    EXPECT_TRUE(map().GetButtonDown(action::ChapterNext)) << "a trigger as a button";
}

TEST_F(InputMapTest, MouseMotionDrivesTheLookAxisScaled) {
    Input::QueueMouseMove({650, 360}, {25, 0});
    Step();
    EXPECT_FLOAT_EQ(map().GetAxis(action::MouseX), 2.5f);  // 0.1 per pixel, not clamped
    // With no new motion the axis drops to 0: it carries one frame's movement and does not hold
    // its value like a stick.
    Step();
    EXPECT_FLOAT_EQ(map().GetAxis(action::MouseX), 0.0f);
}

TEST_F(InputMapTest, OnlyTheActiveCategoryAnswers) {
    struct Case {
        int category;
        int actionId;
        Key key;
        bool live;
    };
    const Case cases[] = {
        {Gameplay, action::Map, Key::M, true},
        {Gameplay, action::EnemyVision, Key::Q, true},
        {MainMenu, action::Map, Key::M, false},
        {MainMenu, action::ChapterNext, Key::RightBracket, true},
        {Modal, action::Accept, Key::Return, true},
        {Modal, action::Menu, Key::Escape, false},
        {Gameplay, action::ChapterNext, Key::RightBracket, false},
    };
    for (const Case& c : cases) {
        // Activating one category turns the previous one off. ChapterNext shows both sides: the
        // same key answers in MainMenu and is silent in Gameplay.
        map().ActivateCategory(c.category);
        Input::QueueKey(c.key, true);
        Step();
        EXPECT_EQ(map().GetButtonDown(c.actionId), c.live)
            << "category " << c.category << " action " << c.actionId;
        EXPECT_TRUE(map().IsCategoryEnabled(c.category));
        // M and RightBracket occur twice in the table; left held, they would not count as a new
        // press the second time.
        Input::QueueKey(c.key, false);
        Step();
    }
    // The last case left Gameplay active, so Default is off.
    EXPECT_FALSE(map().IsCategoryEnabled(engine::InputCategory::Default));
}

// The press falls in a frame when Map is inactive. After the switch the action reads as held but
// not as newly pressed, so a key used in a menu does not trigger something in the game.
TEST_F(InputMapTest, AKeyHeldAcrossACategorySwitchIsNoNewPress) {
    map().ActivateCategory(MainMenu);
    Input::QueueKey(Key::M, true);
    Step();
    EXPECT_FALSE(map().GetButtonDown(action::Map));
    map().ActivateCategory(Gameplay);
    Step();
    EXPECT_FALSE(map().GetButtonDown(action::Map));
    EXPECT_TRUE(map().GetButton(action::Map));
}

TEST_F(InputMapTest, JustPressedHandlersRunOncePerPressAndCanBeRemoved) {
    int vision = 0, other = 0;
    // Only the addresses matter: they tell the two owners apart when handlers are removed.
    const int owner = 0, otherOwner = 0;
    // Registering twice after a remove, as the game's helper does, leaves one handler.
    map().RemoveJustPressedHandler(action::EnemyVision, &owner);
    map().AddJustPressedHandler(action::EnemyVision, &owner, [&] { ++vision; });
    map().RemoveJustPressedHandler(action::EnemyVision, &owner);
    map().AddJustPressedHandler(action::EnemyVision, &owner, [&] { ++vision; });
    // Removes the other owner's handler while handlers are being called, which the map must
    // withstand. That handler has still run for the first press, so its count stays at 1 from then
    // on.
    map().AddJustPressedHandler(action::EnemyVision, &otherOwner, [&] {
        ++other;
        map().RemoveJustPressedHandler(action::EnemyVision, &owner);
    });

    Input::QueueKey(Key::Q, true);
    Step();
    // A second frame with Q still held must not call the handlers again.
    Step();
    EXPECT_EQ(vision, 1);
    EXPECT_EQ(other, 1);
    Input::QueueKey(Key::Q, false);
    Step();
    Input::QueueKey(Key::Q, true);
    Step();
    EXPECT_EQ(vision, 1) << "removed by the other handler";
    EXPECT_EQ(other, 2);

    // Removes by owner alone, without naming an action, so the next press leaves the count at 2.
    map().RemoveAllHandlers(&otherOwner);
    Input::QueueKey(Key::Q, false);
    Step();
    Input::QueueKey(Key::Q, true);
    Step();
    EXPECT_EQ(other, 2);
}

// Written without the fixture, which would already have added the input system. A Runtime alone
// gives no active map; it appears once the system is added.
TEST(InputMapActiveTest, NoMapBeforeTheInputSystemExists) {
    EXPECT_EQ(engine::InputMap::Active(), nullptr);
    engine::Runtime runtime;
    EXPECT_EQ(engine::InputMap::Active(), nullptr);
    auto& system = runtime.AddSystem(std::make_unique<engine::InputSystem>());
    EXPECT_EQ(engine::InputMap::Active(), &system.map());
    EXPECT_FALSE(system.map().GetButtonDown(12345)) << "an unknown action reads as not pressed";
}

}  // namespace
