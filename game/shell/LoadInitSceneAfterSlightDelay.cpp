/*
 * Waits three frames in a routine, then loads the INIT scene. Each co_await gives up one frame, so
 * the wait follows frame rate, not seconds.
 */
#include "game/shell/LoadInitSceneAfterSlightDelay.h"

#include "engine/core/Runtime.h"
#include "engine/routine/Waits.h"
#include "game/core/MyScenes.h"

namespace game {

void LoadInitSceneAfterSlightDelay::Start() {
    StartRoutine(LoadInitScene());
}

engine::Routine LoadInitSceneAfterSlightDelay::LoadInitScene() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await engine::NextFrame();  // the splash wait
    engine::Runtime::Current().scenes().LoadScene(MyScenes::INIT);
}

}  // namespace game
