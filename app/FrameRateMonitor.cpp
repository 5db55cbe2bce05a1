/*
 * Counts frames and real time in two separate windows, one for the overlay and one for the log.
 * AfterFrame feeds both, closes each when its period is reached, and passes the shown flag to
 * ShowOverlay. That method builds the overlay objects when they are first needed, and later
 * switches them on or off and refreshes the text.
 */
#include "app/FrameRateMonitor.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

constexpr int kOverlaySortOrder = 1000;           ///< over every window of the game
constexpr glm::vec2 kOverlaySize{300.0f, 56.0f};  ///< [reference units]

}  // namespace

FrameRateMonitor::FrameRateMonitor(bool shown, bool logEachMinute)
    : shown_(shown), logEachMinute_(logEachMinute) {}

std::string FrameRateMonitor::overlayText() const {
    return fmt::format("{:.0f} fps  {:.1f} ms", overlayFps_, overlayMs_);
}

void FrameRateMonitor::AfterFrame(float realSeconds) {
    if (engine::Input::GetKeyDown(engine::Key::F3))
        shown_ = !shown_;

    ++overlayFrames_;
    overlaySeconds_ += realSeconds;
    if (overlaySeconds_ >= kOverlayPeriod) {
        // An average over the whole window: 30 frames in 0.5 s give 60 fps and 16.7 ms. Neither
        // divisor can be zero, as the frame was counted just above and the time has reached the
        // period.
        overlayFps_ = static_cast<float>(overlayFrames_) / overlaySeconds_;
        overlayMs_ = 1000.0f * overlaySeconds_ / static_cast<float>(overlayFrames_);
        overlayFrames_ = 0;
        overlaySeconds_ = 0.0f;
    }
    // Called each frame, so F3 takes effect at once. Between two window ends the text repeats the
    // last figures, and it reads 0 fps until the first half second is over.
    ShowOverlay(shown_);

    ++logFrames_;
    logSeconds_ += realSeconds;
    slowestSeconds_ = std::max(slowestSeconds_, realSeconds);
    if (logSeconds_ >= kLogPeriod) {
        if (logEachMinute_) {
            spdlog::info(
                "frame rate: {:.1f} fps over the last {:.0f} s ({} frames, slowest {:.1f} ms)",
                static_cast<float>(logFrames_) / logSeconds_, logSeconds_, logFrames_,
                1000.0f * slowestSeconds_);
        }
        // Reset even with logging off, so the counters stay small and a slow frame counts for one
        // minute only.
        logFrames_ = 0;
        logSeconds_ = 0.0f;
        slowestSeconds_ = 0.0f;
    }
}

void FrameRateMonitor::ShowOverlay(bool shown) {
    engine::GameObject* overlay = overlay_.Get();
    // While hidden, a missing overlay is not built, so a run that never shows the figures creates
    // no objects for them.
    if (!shown) {
        if (overlay)
            overlay->SetActive(false);
        return;
    }
    if (!overlay) {
        // Kept across scene loads: it belongs to the window, not to a scene.
        overlay = &engine::GameObject::Create("FrameRateOverlay");
        overlay->AddComponent<engine::RectTransform>();
        overlay->AddComponent<engine::Canvas>().sortOrder = kOverlaySortOrder;
        engine::DontDestroyOnLoad(*overlay);
        auto& box = engine::GameObject::Create("FrameRateBox", overlay);
        // The offset from the corner is half the box plus a margin of 10: x = -150 - 10 = -160, y
        // = -28 - 10 = -38.
        box.AddComponent<engine::RectTransform>().SetAnchored(
            {1.0f, 1.0f}, {-kOverlaySize.x * 0.5f - 10.0f, -kOverlaySize.y * 0.5f - 10.0f},
            kOverlaySize);
        auto& back = box.AddComponent<engine::Image>();
        back.color = {0.0f, 0.0f, 0.0f, 0.6f};
        back.raycastTarget = false;
        auto& text = engine::GameObject::Create("FrameRateLabel", &box);
        text.AddComponent<engine::RectTransform>().SetStretched();
        auto& label = text.AddComponent<engine::Text>();
        label.fontSize = 30.0f;
        label.minFontSize = 18.0f;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.wrap = false;
        overlay_ = overlay;
        label_ = &label;
    }
    if (!overlay->activeSelf())
        overlay->SetActive(true);
    if (engine::Text* label = label_.Get())
        label->text = overlayText();
}

}  // namespace app
