/*
 * Builds SDL events by hand, puts them on SDL's own queue and steps the runtime one frame, so that
 * the pump, set as the event source of an InputSystem, turns them into engine input. The results
 * are read back through the static Input and InputMap queries and the quit flags. Events must be
 * pushed before StepFrames, because the frame is what delivers them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/EventPump.h"

namespace {

using engine::Input;

// Real SDL events through the real pump, without a window: what a player's keys, mouse,
// fingers and controller become in the engine.
class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& system = runtime_.AddSystem(std::make_unique<engine::InputSystem>());
        system.SetEventSource(&pump_);
        // The pixel expectations rest on this size: mouse y is flipped against the height, and
        // finger positions are scaled by both sides.
        engine::Application::SetScreenSize(1280, 720);
    }
    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
    // and a negative value on error.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event Key(SDL_Scancode code, bool down) {
        // Zeroing leaves key.repeat at 0, so the event counts as a fresh press.
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = code;
        return event;
    }

    engine::Runtime runtime_;
    engine::EventPump pump_;
};

TEST_F(EventPumpTest, KeysReachInputAndTheirActions) {
    Push(Key(SDL_SCANCODE_W, true));
    Push(Key(SDL_SCANCODE_LSHIFT, true));
    runtime_.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::W));
    EXPECT_TRUE(engine::InputMap::Active()->GetButtonDown(8));  // Run
    EXPECT_FLOAT_EQ(engine::InputMap::Active()->GetAxis(16), 1.0f);
    SDL_Event repeat = Key(SDL_SCANCODE_W, true);
    repeat.key.repeat = 1;
    Push(repeat);
    runtime_.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(engine::Key::W)) << "auto-repeat is no new press";
    EXPECT_TRUE(Input::GetKey(engine::Key::W));
}

TEST_F(EventPumpTest, EscapeReleasesMouseLook) {
    Input::SetCursorLocked(true);
    Push(Key(SDL_SCANCODE_ESCAPE, true));
    runtime_.StepFrames(1);
    EXPECT_FALSE(Input::cursorLocked());
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::Escape)) << "still the back key";
}

TEST_F(EventPumpTest, MouseAndFingersUseBottomLeftPixels) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    // SDL counts y from the top, so 20 becomes 720 - 20 = 700.
    motion.motion.y = 20;
    motion.motion.xrel = 5;
    motion.motion.yrel = 3;
    Push(motion);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654;
    // SDL gives finger positions as fractions of the window: 0.25 * 1280 = 320 across, and 720 -
    // 0.25 * 720 = 540 up.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    runtime_.StepFrames(1);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 700));
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(5, -3)) << "moving down the screen is negative";
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(320, 540));
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
}

TEST_F(EventPumpTest, ControllerSticksReadUpAsPositive) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL reports stick up as negative, so the sign has to flip: -32767 / 32767 = -1 becomes 1.
    axis.caxis.value = -32767;  // pushed up
    Push(axis);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Push(button);
    runtime_.StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(engine::GamepadAxis::LeftY), 1.0f);
    EXPECT_TRUE(engine::InputMap::Active()->GetButtonDown(33));  // Accept
}

TEST_F(EventPumpTest, ClosingTheWindowAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    runtime_.StepFrames(1);
    EXPECT_TRUE(pump_.quitRequested());
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

}  // namespace
