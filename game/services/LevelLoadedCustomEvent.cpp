/*
 * Passes the component's start on to the custom events as a loaded level.
 */
#include "game/services/LevelLoadedCustomEvent.h"

#include "game/services/CustomEvents.h"

namespace game {

void LevelLoadedCustomEvent::Start() {
    CustomEvents::LevelLoaded();
}

}  // namespace game
