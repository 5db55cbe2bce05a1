/*
 * Tests the whole way from queued device input to the interface: events are queued on Input, a
 * stepped frame lets the installed input system pass them to the event system, and buttons,
 * joystick and selection react. A probe component in the scene asks during the same frame whether
 * the interface claimed a finger, as game code would. Nothing happens until a frame is stepped, so
 * a press and its release are mostly given separate frames. The canvas reference equals the screen
 * size, so one unit is one pixel.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/UiInputSystem.h"

using engine::Input;
using engine::Key;

namespace {

// Stands in for the game's tap test: for every finger that lands it asks, in Update, whether
// the interface took it.
class WorldTapProbe : public engine::Component {
public:
    // One landing of a finger, with the answer taken in the frame it landed.
    struct Seen {
        int fingerId;
        bool overUi;
    };
    std::vector<Seen> seen;

protected:
    void Update() override {
        for (const engine::Touch& touch : Input::touches()) {
            // Counts a finger in its first phase alone, so later moves add no entry. The interface
            // must have received the press before Update runs, or the answer would be false for a
            // finger on a button.
            if (touch.phase == engine::TouchPhase::Began)
                seen.push_back({touch.fingerId,
                                engine::EventSystem::Current().IsPointerOverUI(touch.fingerId)});
        }
    }
};

// A headless menu at 1280 x 720 with the input system and the interface's input feed.
class UiInputTest : public ::testing::Test {
protected:
    UiInputTest() {
        engine::UiInputSystem::Install(runtime);
        runtime.scenes().Register({"Menu", [](engine::Scene&) {}});
        runtime.scenes().LoadSceneNow("Menu");
        engine::Application::SetScreenSize(1280, 720);
        canvasObject = &engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        // Matches the screen size set above, which keeps the scale at 1 and lets tests use the
        // same numbers for layout and for finger positions.
        canvasObject->AddComponent<engine::Canvas>().referenceResolution = {1280, 720};
        probe = &engine::GameObject::Create("World").AddComponent<WorldTapProbe>();
    }

    engine::GameObject& Panel(const std::string& name, glm::vec2 centre, glm::vec2 size) {
        auto& object = engine::GameObject::Create(name, canvasObject);
        // Anchored to the bottom-left corner, so the position given is the centre in screen
        // pixels.
        object.AddComponent<engine::RectTransform>().SetAnchored({0, 0}, centre, size);
        object.AddComponent<engine::Image>();
        return object;
    }
    engine::Button& MakeButton(const std::string& name, glm::vec2 centre, int& clicks) {
        auto& button = Panel(name, centre, {200, 80}).AddComponent<engine::Button>();
        // Holds the caller's counter by reference; it must outlive the last frame in which the
        // button can be clicked.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    void Step(int frames = 1) { runtime.StepFrames(frames); }
    // Held for a single frame, so the key acts once and is up again before the next press; holding
    // it longer could start the repeat.
    void PressKey(Key key) {
        Input::QueueKey(key, true);
        Step();
        Input::QueueKey(key, false);
        Step();
    }
    engine::EventSystem& events() { return engine::EventSystem::Current(); }

    engine::Runtime runtime;
    engine::GameObject* canvasObject = nullptr;
    WorldTapProbe* probe = nullptr;
};

}  // namespace

TEST_F(UiInputTest, TapsOnControlsClickThemAndDoNotReachTheWorld) {
    int playClicks = 0;
    int lockedClicks = 0;
    MakeButton("Play", {300, 360}, playClicks);
    MakeButton("Locked", {700, 360}, lockedClicks).SetInteractable(false);
    Panel("Backdrop", {1100, 360}, {200, 400});

    enum class Device { Finger, MouseAsFinger };
    struct Case {
        const char* what;
        glm::vec2 at;
        Device device;
        int playClicks;
        bool overUi;
    };
    // Play covers x 200 to 400 and y 320 to 400, so (300, 500) misses it. The locked button and
    // the bare panel click nothing but still keep the finger from the world.
    const Case cases[] = {
        {"finger on Play", {300, 360}, Device::Finger, 1, true},
        {"mouse on Play", {300, 360}, Device::MouseAsFinger, 1, true},
        {"finger beside Play", {300, 500}, Device::Finger, 0, false},
        {"mouse in the world", {600, 100}, Device::MouseAsFinger, 0, false},
        {"finger on a locked button", {700, 360}, Device::Finger, 0, true},
        {"finger on a bare panel", {1100, 300}, Device::Finger, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        playClicks = 0;
        probe->seen.clear();
        if (c.device == Device::Finger) {
            Input::QueueTap(c.at);
            Step(2);
        } else {
            // The pointer is moved before the button goes down, so that the press lands at the new
            // place. This case counts on the mouse acting as a finger when the test starts.
            Input::QueueMouseMove(c.at, glm::vec2(0.0f));
            Input::QueueMouseButton(engine::MouseButton::Left, true);
            Step();
            Input::QueueMouseButton(engine::MouseButton::Left, false);
            Step();
        }
        EXPECT_EQ(playClicks, c.playClicks);
        // Asserted rather than expected, because the next line reads the first entry.
        ASSERT_EQ(probe->seen.size(), 1u) << "the world sees the finger land once";
        EXPECT_EQ(probe->seen[0].overUi, c.overUi);
    }
    EXPECT_EQ(lockedClicks, 0);
}

TEST_F(UiInputTest, APlainMouseClicksMenusAndNeverTouchesTheWorld) {
    int clicks = 0;
    MakeButton("Options", {300, 360}, clicks);
    // From here the mouse produces no touches, so the clicks below must reach the buttons as mouse
    // input.
    Input::SetMouseAsTouch(false);

    // Press, move and release get a frame each, and the move is queued before the release so that
    // the button goes up at the second point.
    auto click = [&](glm::vec2 down, glm::vec2 up) {
        Input::QueueMouseMove(down, glm::vec2(0.0f));
        Input::QueueMouseButton(engine::MouseButton::Left, true);
        Step();
        Input::QueueMouseMove(up, up - down);
        Step();
        Input::QueueMouseButton(engine::MouseButton::Left, false);
        Step();
    };
    // A slide of (10, 5) px stays inside the button, which reaches 100 px to either side and 40 px
    // up and down.
    click({300, 360}, {310, 365});
    EXPECT_EQ(clicks, 1) << "pressed and released over the button";
    click({300, 360}, {900, 600});
    EXPECT_EQ(clicks, 1) << "released elsewhere: no click";
    EXPECT_TRUE(probe->seen.empty()) << "the mouse is no finger in this mode";
}

TEST_F(UiInputTest, AFingerTakenAwayClicksNothingAndLeavesNothingPressed) {
    int clicks = 0;
    auto& button = MakeButton("Buy", {300, 360}, clicks);
    struct Case {
        const char* what;
        bool resetInput;  // the finger vanishes instead of being cancelled
    };
    for (const Case c : {Case{"cancelled by the system", false}, Case{"input reset", true}}) {
        SCOPED_TRACE(c.what);
        Input::QueueFingerDown(3, {300, 360});
        Step();
        // Makes sure the press arrived; without it the check for an unpressed button below would
        // prove nothing.
        ASSERT_TRUE(button.isPressed());
        // A reset sends no release or cancel for the finger, so the interface has to notice that
        // it is gone. Both rounds use finger 3, so a leftover from the first would show up in the
        // second.
        if (c.resetInput)
            Input::Reset();
        else
            Input::QueueFingerCancel(3);
        Step(2);
        EXPECT_FALSE(button.isPressed());
        EXPECT_FALSE(events().IsPointerOverUI(3));
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputTest, AFingerOnTheStickSteersItAndBringsTouchControlsBack) {
    auto& stickObject = Panel("Joystick", {200, 200}, {200, 200});
    auto& knob = engine::GameObject::Create("Knob", &stickObject);
    knob.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, {0, 0}, {60, 60});
    knob.AddComponent<engine::Image>();
    auto& stick = stickObject.AddComponent<engine::TouchJoystick>();
    stick.handle = knob.GetComponent<engine::RectTransform>();
    const glm::vec2 centre{200, 200};  // radius 100 px

    // Played with keys and mouse the stick hides; the first finger that lands brings it back.
    struct Case {
        const char* what;
        bool mouseAsTouch;
        bool touchModeBeforeTheFinger;
    };
    const Case cases[] = {{"touch mode", true, true}, {"mouse and keyboard", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Input::SetMouseAsTouch(c.mouseAsTouch);
        // Using a key turns touch controls off only when the mouse does not stand in for a finger.
        Input::QueueKey(engine::Key::W, true);
        Input::QueueKey(engine::Key::W, false);
        Step();
        EXPECT_EQ(events().touchMode(), c.touchModeBeforeTheFinger);
        // Lands away from the stick, which covers 100 to 300 on both axes. It brings touch mode
        // back before the finger meant for the stick comes down, since a hidden stick catches
        // nothing.
        Input::QueueTap({900, 600});
        Step();
        Step();
        EXPECT_TRUE(events().touchMode());
        // Drops the record of that tap, so that just finger 7 is counted below.
        probe->seen.clear();
        Input::QueueFingerDown(7, centre);
        Step();
        // 50 px of the 100 px radius gives a tilt of 0.5; the later move of 300 px is cut to 1.
        Input::QueueFingerMove(7, centre + glm::vec2(50, 0));
        Step();
        EXPECT_NEAR(stick.direction().x, 0.5f, 1e-3f);
        Input::QueueFingerMove(7, centre + glm::vec2(0, 300));
        Step();
        EXPECT_NEAR(stick.direction().y, 1.0f, 1e-3f) << "full tilt past the rim";
        EXPECT_TRUE(stick.isHeld());
        ASSERT_EQ(probe->seen.size(), 1u);
        EXPECT_TRUE(probe->seen[0].overUi) << "the stick keeps its finger from the world";
        Input::QueueFingerUp(7, centre + glm::vec2(0, 300));
        Step();
        EXPECT_EQ(stick.direction(), glm::vec2(0.0f));
        EXPECT_FALSE(stick.isHeld());
    }
}

TEST_F(UiInputTest, MenuKeysMoveTheSelectionSubmitAndCancel) {
    int clicks[3] = {0, 0, 0};
    // One column, top to bottom, at x 640, so up and down have neighbours and left and right have
    // none.
    engine::Button* buttons[3] = {&MakeButton("Play", {640, 500}, clicks[0]),
                                  &MakeButton("Store", {640, 360}, clicks[1]),
                                  &MakeButton("Options", {640, 220}, clicks[2])};
    int cancels = 0;
    events().onCancel.AddListener([&] { ++cancels; });
    // Index of the selected button, or -1 when none of the three is selected.
    auto selected = [&] {
        for (int i = 0; i < 3; ++i)
            if (events().selected() == buttons[i])
                return i;
        return -1;
    };

    struct Case {
        Key key;
        int selected;
    };
    const Case moves[] = {
        {Key::Down, 0},   // nothing selected yet: the first control
        {Key::Down, 1},   //
        {Key::S, 2},      // the second binding of the same action
        {Key::Down, 2},   // nothing further down
        {Key::Up, 1},     //
        {Key::Right, 1},  // nothing beside it
    };
    for (const auto& move : moves) {
        PressKey(move.key);
        EXPECT_EQ(selected(), move.selected) << engine::KeyName(move.key);
    }
    // The moves ended on index 1, so only Store may be clicked.
    PressKey(Key::Return);
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[0] + clicks[2], 0);
    PressKey(Key::Escape);
    EXPECT_EQ(cancels, 1);

    // In the level the same keys walk the player: the menu actions are dead there.
    engine::InputMap::Active()->ActivateCategory(engine::InputCategory::Gameplay);
    PressKey(Key::Down);
    PressKey(Key::Return);
    // Still 1: switching the category keeps the selection, and neither key acts on it.
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(clicks[1], 1);
}

TEST_F(UiInputTest, AHeldDirectionRepeatsAfterADelayEvenWhilePaused) {
    std::vector<engine::Button*> buttons;
    int clicks = 0;
    // Five buttons, 120 px apart going down. The test ends on index 3, so the selection stops
    // because the key is up and not because the column ends.
    for (int i = 0; i < 5; ++i)
        buttons.push_back(
            &MakeButton("Level" + std::to_string(i), {640, 650.0f - 120 * i}, clicks));
    events().SetSelected(buttons[0]);
    // Game time stands still, so the repeat has to be timed by a clock that ignores the time
    // scale.
    engine::Time::SetTimeScale(0.0f);  // the pause menu
    auto selected = [&] {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (events().selected() == buttons[i])
                return static_cast<int>(i);
        return -1;
    };

    Input::QueueKey(Key::Down, true);
    Step();
    EXPECT_EQ(selected(), 1) << "the press itself moves at once";
    Step(24);  // 0.4 s held
    EXPECT_EQ(selected(), 1) << "no repeat before the delay";
    // 24 + 15 = 39 frames after the press make 0.65 s at 60 a second. Two repeats take the
    // selection from 1 to 3, and the next would be due at 0.7 s.
    Step(15);  // 0.65 s held: repeats at 0.5 s and 0.6 s
    EXPECT_EQ(selected(), 3);
    Input::QueueKey(Key::Down, false);
    // A full second, in which a key still taken as held would have moved on to index 4.
    Step(60);
    EXPECT_EQ(selected(), 3) << "released: no more moves";
}
