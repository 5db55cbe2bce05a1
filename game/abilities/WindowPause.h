#pragma once

#include "game/core/CustomSingleton.h"

namespace game {

// The round's pause as the eye windows use it. Paused means the player's pause value is set,
// whoever set it (the pause menu writes the same value), so a look never starts under a menu.
// isOtherWindowOpen marks a window other than the pause menu as open, for the back key.
class WindowPause : public CustomSingleton<WindowPause> {
public:
    bool isOtherWindowOpen = false;

    bool IsPaused() const;
    // Input off, then the player frozen (which posts PAUSE and mutes the sound).
    void PauseOn();
    // The player freed (PAUSE false, sound back), then input on.
    void PauseOff();
};

}  // namespace game
