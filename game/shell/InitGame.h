#pragma once

#include "game/core/CustomSingleton.h"

namespace game {

// Last boot scene: settles the first-launch state and leaves the boot chain for the story
// intro (first launch) or the menu.
class InitGame : public CustomSingleton<InitGame> {
public:
    // Leaves the boot chain; runs once the advertising start-up is done.
    void LoadGame();
    // Reads "PLAY_COUNTER" (rounds since install) and whether this is the first launch; a round
    // opened straight from the command line needs it as much as the boot does.
    static void LoadPlayCounter();
    // The in-scene consent screen of the remote variants other than 1; its buttons answer the
    // advertising manager.
    static void ShowConsentDialog();

protected:
    void Start() override;
};

}  // namespace game
