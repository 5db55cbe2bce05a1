/*
 * Passes picture requests to one registered capturer, held in a function-local static that is
 * constructed on first use.
 */
#include "engine/render/FrameCapture.h"

namespace engine {

FrameCapture::Capturer& FrameCapture::Current() {
    static Capturer capturer;
    return capturer;
}

void FrameCapture::SetCapturer(Capturer capturer) {
    Current() = std::move(capturer);
}

bool FrameCapture::Request(Done done) {
    if (!Current())
        return false;
    Current()(std::move(done));
    return true;
}

}  // namespace engine
