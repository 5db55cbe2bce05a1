/*
 * Compares the current level with the Mansion on every call.
 */
#include "game/shell/tutorial/TutorialManager.h"

#include "game/core/GameState.h"

namespace game {

bool TutorialManager::ShouldPlayTutorial() {
    return GameState::level == Level::Mansion;
}

}  // namespace game
