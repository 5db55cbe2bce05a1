/*
 * Switches the portal's whole object off at its start in rounds without Charlie, and tells where
 * it is entered.
 */
#include "game/enemies/CharliePortal.h"

#include "game/core/GameState.h"

namespace game {

void CharliePortal::Start() {
    if (GameState::enemy != Enemy::Charlie && GameState::enemy != Enemy::Double)
        gameObject().SetActive(false);
}

glm::vec3 CharliePortal::EntryPosition() const {
    return entryPoint ? entryPoint->transform().position() : transform().position();
}

}  // namespace game
