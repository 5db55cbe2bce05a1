#pragma once

namespace game {

class ReviveManager;

// Builds a level's revive window, closed, with its ReviveManager on the window's own object:
// watch a video, pay the coin price, or give up. Call it from the level scene's build step.
class ReviveWindowLayout {
public:
    static constexpr int kSortOrder = 30;  ///< above the HUD, below the pause menu

    static ReviveManager& Build();
};

}  // namespace game
