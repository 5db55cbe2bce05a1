/*
 * Drives the frame rate monitor with made-up frame times and checks its two outputs, the overlay
 * label and the log. The rate comes from the number handed to the monitor, not from the clock, so
 * the expected texts hold on a machine of any speed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/FrameRateMonitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

namespace {

class FrameRateMonitorTest : public ::testing::Test {
protected:
    FrameRateMonitorTest() { runtime.AddSystem(std::make_unique<engine::InputSystem>()); }
    // Frames of a window drawing at `fps`, each followed by the monitor.
    void Run(app::FrameRateMonitor& monitor, float fps, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The runtime steps first, so a key queued by the test has gone through the input
            // system when the monitor looks at it.
            runtime.StepFrames(1);
            monitor.AfterFrame(1.0f / fps);
        }
    }
    // Gives null both when the label was never made and when it exists but is switched off.
    engine::Text* Overlay() const {
        engine::GameObject* label = engine::GameObject::Find("FrameRateLabel");
        return label && label->activeInHierarchy() ? label->GetComponent<engine::Text>() : nullptr;
    }

    engine::Runtime runtime;
};

TEST_F(FrameRateMonitorTest, F3TogglesTheOverlayWithTheLastHalfSecondsRate) {
    app::FrameRateMonitor monitor(false, false);
    // 30 frames at 50 fps make 0.6 s, so a half second has been measured before the overlay is
    // first shown.
    Run(monitor, 50.0f, 30);
    EXPECT_EQ(Overlay(), nullptr);
    engine::Input::QueueKey(engine::Key::F3, true);
    Run(monitor, 50.0f, 1);
    // The release lets the later F3 count as a new press.
    engine::Input::QueueKey(engine::Key::F3, false);
    Run(monitor, 50.0f, 1);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->text, "50 fps  20.0 ms");
    Run(monitor, 25.0f, 40);  // more than a whole half second at the new rate
    EXPECT_EQ(Overlay()->text, "25 fps  40.0 ms");
    engine::Input::QueueKey(engine::Key::F3, true);
    Run(monitor, 25.0f, 1);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(FrameRateMonitorTest, VerboseLogsTheRateOnceAMinute) {
    struct Case {
        bool verbose;
        int lines;
    };
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        SCOPED_TRACE(c.verbose);
        testsupport::LogCapture log;
        app::FrameRateMonitor monitor(true, c.verbose);
        // 4840 frames at 40 fps are 121 s, which passes the one-minute mark twice.
        Run(monitor, 40.0f, 40 * 121);  // two minutes and a bit
        const std::string text = log.Text();
        int lines = 0;
        for (auto at = text.find("frame rate: 40.0 fps"); at != std::string::npos;
             at = text.find("frame rate: 40.0 fps", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.lines) << text;
    }
}

}  // namespace
