/*
 * Passes opening and closing on to the engine's overlay and tells whether a dialog is up.
 */
#include "game/ui/OverlayScenes.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiOverlay.h"

namespace game {

void OverlayScenes::Open(std::string_view sceneName) {
    engine::UiOverlay::Open(sceneName);
}

void OverlayScenes::Close(std::string_view sceneName) {
    engine::UiOverlay::Close(sceneName);
}

bool OverlayScenes::IsOpenOrOpening(std::string_view sceneName) {
    // A scene just asked for is not open yet, so the pending loads are checked too.
    return engine::UiOverlay::IsOpen(sceneName) ||
           engine::Runtime::Current().scenes().IsLoadPending(sceneName);
}

bool OverlayScenes::AnyDialogOpen() {
    // The toast is left out, as it takes no keys.
    for (const char* name : {"MessageBox", "QuestionBox", "RateMe"}) {
        if (IsOpenOrOpening(name))
            return true;
    }
    return false;
}

}  // namespace game
