#pragma once

namespace game {

class PauseManager;

// Builds a level's pause content: the pause menu (resume, options with the volume and
// sensitivity sliders, quit to the menu), closed, with its PauseManager, and the HUD's pause
// button, which hides while the round is paused. Call it from the level scene's build step.
class PauseMenuLayout {
public:
    static constexpr int kMenuSortOrder = 40;    ///< above the HUD and the round's windows
    static constexpr int kButtonSortOrder = 12;  ///< just above the HUD

    static PauseManager& Build();
};

}  // namespace game
