/*
 * Drives the static Input class with queued finger and mouse events and checks the touches it
 * reports frame by frame. Queued events take effect at the next step, so the tests queue, step and
 * then read. Comparing the phases of the current touches as one list checks their number and order
 * along with their values. The last test builds its own runtimes instead of using the fixture,
 * because it checks that Input's static state does not pass from one run to the next.
 */
#include <vector>

#include "tests/engine/input/InputFixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;

class TouchTest : public InputFixture {
protected:
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const auto& touch : Input::touches())
            phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(TouchTest, AFingerGoesThroughItsPhasesOneFrameAtATime) {
    Input::QueueFingerDown(7, {100, 200});
    Step();
    // This stops the test on failure, since GetTouch(0) below needs a touch to exist.
    ASSERT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 200));

    Step();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Stationary});

    Input::QueueFingerMove(7, {110, 190});
    Input::QueueFingerMove(7, {130, 180});
    Step();
    ASSERT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Moved});
    // Both moves fall in one frame, so the delta runs from the last frame's position to the final
    // one: (130, 180) - (100, 200) = (30, -20). The last event alone would give (20, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -20));

    Input::QueueFingerUp(7, {130, 180});
    Step();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, ATapWithinOneFrameIsSeenAsBeganThenEnded) {
    // Press and release are queued together, yet the release must wait a frame, or a game polling
    // once per frame would miss the tap.
    Input::QueueTap({640, 360});
    Step();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    Step();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, TwoFingersKeepTheirOrderAndACancelEndsOne) {
    Input::QueueFingerDown(1, {10, 10});
    Input::QueueFingerDown(2, {20, 20});
    Step();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
    Input::QueueFingerCancel(1);
    Step();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Stationary}));
    Step();
    // The canceled finger kept index 0 for one frame. Now finger 2 has moved down to it, so a
    // touch is followed by fingerId and not by index.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(TouchTest, TheMouseActsAsAFingerAtTheCursorOrUnderTheCrosshair) {
    Input::QueueMouseMove({300, 400}, {0, 0});
    Input::QueueMouseButton(engine::MouseButton::Left, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::kMouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(300, 400));
    Input::QueueMouseMove({320, 400}, {20, 0});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);  // a drag
    Input::QueueMouseButton(engine::MouseButton::Left, false);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();

    Input::SetCursorLocked(true);  // mouse look: clicks land mid-screen and motion is look
    Input::QueueMouseButton(engine::MouseButton::Left, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The cursor was last at (320, 400), so this position can't come from the mouse.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(640, 360));
    Input::QueueMouseMove({500, 100}, {40, 0});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(40, 0));

    Input::SetMouseAsTouch(false);
    Input::QueueMouseButton(engine::MouseButton::Left, false);
    Input::QueueMouseButton(engine::MouseButton::Right, true);
    Step();
    Step();
    EXPECT_EQ(Input::touchCount(), 1) << "the held finger stays until its own release";
}

TEST(InputRunTest, AFreshRunStartsWithNoInput) {
    {
        engine::Runtime first;
        first.AddSystem(std::make_unique<engine::InputSystem>());
        Input::QueueFingerDown(3, {1, 1});
        Input::QueueKey(engine::Key::W, true);
        first.StepFrames(1);
        ASSERT_EQ(Input::touchCount(), 1);
        ASSERT_TRUE(Input::GetKey(engine::Key::W));
        Input::QueueKey(engine::Key::S, true);  // queued, never applied in this run
    }
    engine::Runtime second;
    second.AddSystem(std::make_unique<engine::InputSystem>());
    // The step gives a leftover S event the chance to be applied, which the last check would then
    // show.
    second.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(engine::Key::W));
    EXPECT_FALSE(Input::GetKey(engine::Key::S));
}

}  // namespace
