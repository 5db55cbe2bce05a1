/*
 * Looks up the saved-games system, checking first that a runtime exists to ask.
 */
#include "game/core/SavedGamesService.h"

#include "engine/core/Runtime.h"

namespace game {

SavedGamesService* SavedGamesService::Find() {
    if (!engine::Runtime::Exists())
        return nullptr;
    return engine::Runtime::Current().GetSystem<SavedGamesService>();
}

}  // namespace game
