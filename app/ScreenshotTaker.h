#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/FrameCapture.h"
#include "engine/render/gl/GlRenderer.h"

namespace app {

// F12: the next drawn frame, interface included, goes to a PNG in the screenshots folder, and
// the player is told where, on screen, on the console and in the log.
class ScreenshotTaker {
public:
    // Adds its pass to the renderer: add it after the interface's, so the picture is what the
    // player sees.
    // It also takes the frames the game asks for (its share button) while it lives.
    ScreenshotTaker(engine::gl::GlRenderer& renderer, std::filesystem::path folder);
    ~ScreenshotTaker();
    ScreenshotTaker(const ScreenshotTaker&) = delete;
    ScreenshotTaker& operator=(const ScreenshotTaker&) = delete;

    // After each frame: F12 pressed in it asks for the next one.
    void AfterFrame();
    void TakeNextFrame() { wanted_ = true; }
    const std::filesystem::path& lastFile() const { return lastFile_; }

private:
    void Save(glm::ivec2 size);

    std::vector<engine::FrameCapture::Done> gameRequests_;  // told, then cleared, at the save

    std::filesystem::path folder_;
    std::filesystem::path lastFile_;
    bool wanted_ = false;
};

}  // namespace app
