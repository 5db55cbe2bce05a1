#pragma once

#include <string_view>

namespace game {

// The dialog scenes loaded over the current one. A flag of "my box is up" that outlived its
// scene (unloaded by a scene change, or never built) must not refuse every later box.
class OverlayScenes {
public:
    // Opens the overlay at the end of the frame.
    static void Open(std::string_view sceneName);
    static void Close(std::string_view sceneName);
    // Loaded, or asked for and still waiting for the end of a frame.
    static bool IsOpenOrOpening(std::string_view sceneName);
    // A message box, question or rating window is up: the back key belongs to it.
    static bool AnyDialogOpen();
};

}  // namespace game
