#pragma once

#include <string_view>

namespace engine {

// Dialog scenes (a message box, a question) loaded on top of the current scene and unloaded
// with everything in them when done. Their canvases draw above the scene's own at equal sort
// order because they were loaded later.
class UiOverlay {
public:
    static void Open(std::string_view sceneName);   // at the end of this frame
    static void Close(std::string_view sceneName);  // unloads it if it is loaded
    static bool IsOpen(std::string_view sceneName);
};

}  // namespace engine
