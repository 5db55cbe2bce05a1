/*
 * Advances when the hold ends or on an earlier call, and the advanced flag lets one request
 * through.
 */
#include "game/shell/LoadNextScene.h"

#include "game/core/Utils.h"

namespace game {

void LoadNextScene::Awake() {
    hold = StartRoutine(HoldThenAdvance());
}

engine::Routine LoadNextScene::HoldThenAdvance() {
    co_await Bibloteka::Utils::GetDelay(kHoldSeconds);
    // Cleared first, so Advance does not stop the routine it is running in.
    hold = {};
    Advance();
}

void LoadNextScene::Advance() {
    StopRoutine(hold);
    if (advanced)
        return;
    advanced = true;
    Bibloteka::Utils::LoadNextSceneInBuildOrder();
}

}  // namespace game
