/*
 * Finds the ads service of the current runtime, null while no runtime exists.
 */
#include "game/services/AdsService.h"

#include "engine/core/Runtime.h"

namespace game {

AdsService* AdsService::Find() {
    if (!engine::Runtime::Exists())
        return nullptr;
    return engine::Runtime::Current().GetSystem<AdsService>();
}

}  // namespace game
