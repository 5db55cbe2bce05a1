/*
 * Asking for a picture and taking it are separate steps: a request only raises a flag, and the
 * screen pass acts on it in the next drawn frame, when there are pixels to read. The F12 key and
 * the game's own requests share that flag, and the save tells them apart by whether callbacks are
 * waiting.
 */
#include "app/ScreenshotTaker.h"

#include <cstdio>

#include <spdlog/spdlog.h>

#include "app/ScreenNotice.h"
#include "engine/input/Input.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/text/Localization.h"

namespace app {

ScreenshotTaker::ScreenshotTaker(engine::gl::GlRenderer& renderer, std::filesystem::path folder)
    : folder_(std::move(folder)) {
    renderer.AddScreenPass([this](glm::ivec2 size) {
        if (!wanted_)
            return;
        // Lowered before the save, so a callback that asks for another picture has its request
        // kept for the following frame.
        wanted_ = false;
        Save(size);
    });
    engine::FrameCapture::SetCapturer([this](engine::FrameCapture::Done done) {
        gameRequests_.push_back(std::move(done));
        TakeNextFrame();
    });
}

ScreenshotTaker::~ScreenshotTaker() {
    engine::FrameCapture::SetCapturer(nullptr);
}

void ScreenshotTaker::AfterFrame() {
    if (engine::Input::GetKeyDown(engine::Key::F12))
        TakeNextFrame();
}

void ScreenshotTaker::Save(glm::ivec2 size) {
    const engine::gl::ScreenshotResult saved =
        engine::gl::SaveScreenshot(folder_, size, engine::gl::ReadDrawnFrame(size));
    if (!gameRequests_.empty()) {
        // The game tells the player itself.
        auto requests = std::move(gameRequests_);
        // The callbacks run from a local list, so one may queue a new request without disturbing
        // the loop; several requests waiting together share one file.
        gameRequests_.clear();
        for (auto& done : requests)
            done({saved.file, saved.error});
        if (!saved.file.empty())
            spdlog::info("screenshot saved: {}", saved.file.string());
        // Leaves before the last file is recorded, which therefore names only pictures taken
        // without a game request.
        return;
    }
    if (saved.file.empty()) {
        spdlog::error("screenshot not saved: {}", saved.error);
        ShowNotice(engine::Tr("ScreenshotFailed"));
        return;
    }
    lastFile_ = saved.file;
    spdlog::info("screenshot saved: {}", saved.file.string());
    std::printf("screenshot saved: %s\n", saved.file.c_str());
    std::fflush(stdout);
    ShowNotice(engine::Tr("ScreenshotSaved") + " " + saved.file.string());
}

}  // namespace app
