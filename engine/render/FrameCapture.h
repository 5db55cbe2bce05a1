#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

struct FrameCaptureResult {
    std::filesystem::path file;  ///< the PNG written; empty when it failed
    std::string error;
};

// Saving the next drawn frame as a picture, for the game's own share button. Whatever draws
// frames (the window) registers itself; a run that draws nothing has no capturer.
class FrameCapture {
public:
    using Done = std::function<void(const FrameCaptureResult&)>;
    using Capturer = std::function<void(Done)>;

    static void SetCapturer(Capturer capturer);  // none to clear
    // False when nothing draws frames: `done` is not called.
    static bool Request(Done done);

private:
    static Capturer& Current();
};

}  // namespace engine
