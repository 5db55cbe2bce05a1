/*
 * Switches its own object off at start, judging by the level held in GameState.
 */
#include "game/house/HideForHospital.h"

#include "engine/core/GameObject.h"
#include "game/core/GameState.h"

namespace game {

void HideForHospital::Start() {
    if (GameState::level == Level::Hospital ||
        (hideForSchoolToo && GameState::level == Level::School))
        gameObject().SetActive(false);
}

}  // namespace game
