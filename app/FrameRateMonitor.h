#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace app {

// How fast the window draws: an overlay in the top-right corner (shown with --show-fps, toggled
// by F3) with the frames a second and the frame time of the last half second, and with
// --verbose a log line once a minute with the minute's average and its slowest frame.
class FrameRateMonitor {
public:
    static constexpr float kOverlayPeriod = 0.5f;  ///< the overlay's figure covers this [s]
    static constexpr float kLogPeriod = 60.0f;     ///< a log line this often [s]

    FrameRateMonitor(bool shown, bool logEachMinute);

    // After each frame, with its real length; reads F3 from the frame just run.
    void AfterFrame(float realSeconds);
    bool shown() const { return shown_; }
    std::string overlayText() const;

private:
    void ShowOverlay(bool shown);

    bool shown_;
    bool logEachMinute_;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::Text> label_;
    // the overlay's half second
    int overlayFrames_ = 0;
    float overlaySeconds_ = 0.0f;
    float overlayFps_ = 0.0f;
    float overlayMs_ = 0.0f;
    // the log's minute
    int logFrames_ = 0;
    float logSeconds_ = 0.0f;
    float slowestSeconds_ = 0.0f;
};

}  // namespace app
