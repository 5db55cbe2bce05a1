#pragma once

#include "game/core/CustomSingleton.h"

namespace game {

// Last boot scene: settles the first-launch state and leaves the boot chain for the story
// intro (first launch) or the menu.
class InitGame : public CustomSingleton<InitGame> {
public:
    // Leaves the boot chain; runs once the advertising start-up is done.
    void LoadGame();

protected:
    void Start() override;
};

}  // namespace game
