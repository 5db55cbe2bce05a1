#pragma once

namespace engine {
class Canvas;
}

namespace game {

// Shows or hides a whole window of the round. A hidden window is not drawn, takes no taps, and
// its controls cannot be reached with keys or a pad (a canvas group on the canvas's object is
// switched with it), so a key press during play never lands on a closed menu's button.
class WindowSwitch {
public:
    static void SetShown(engine::Canvas* window, bool shown);
};

}  // namespace game
