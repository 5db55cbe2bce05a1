/*
 * Loads the next scene in build order directly from Start.
 */
#include "game/shell/LoadNextSceneInBuildOrderInStart.h"

#include "game/core/Utils.h"

namespace game {

void LoadNextSceneInBuildOrderInStart::Start() {
    Bibloteka::Utils::LoadNextSceneInBuildOrder();
}

}  // namespace game
