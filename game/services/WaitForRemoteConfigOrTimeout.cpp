/*
 * Checks two ways out of the boot scene each frame, the fetched flag first, so a configuration
 * that arrives in the frame of the time-out wins and no event is logged.
 */
#include "game/services/WaitForRemoteConfigOrTimeout.h"

#include "engine/core/Time.h"
#include "game/core/GameState.h"
#include "game/core/Utils.h"
#include "game/services/CustomEvents.h"

namespace game {

void WaitForRemoteConfigOrTimeout::Update() {
    if (GameState::remoteConfigFetched && !alreadyCalledLoadNextScene) {
        // Set before the load, since Update may run again before the scene changes.
        alreadyCalledLoadNextScene = true;
        Bibloteka::Utils::LoadNextSceneInBuildOrder();
    }
    timeElapsed += engine::Time::deltaTime();
    if (timeElapsed > timeout && !alreadyCalledLoadNextScene) {
        alreadyCalledLoadNextScene = true;
        CustomEvents::LogEvent(CustomEvents::kRemoteConfigTimeout);
        Bibloteka::Utils::LoadNextSceneInBuildOrder();
    }
}

}  // namespace game
