/*
 * Collects the scene's light handlers at start and passes each On or Off call to those that still
 * exist.
 */
#include "game/house/BlackoutManager.h"

#include "engine/core/Find.h"

namespace game {

void BlackoutManager::Start() {
    blackoutHandlers.clear();
    // The search runs once: a handler created later is not picked up by it.
    for (BlackoutHandler* handler : engine::FindObjectsOfType<BlackoutHandler>())
        blackoutHandlers.emplace_back(handler);
    On();
}

void BlackoutManager::On() {
    for (const auto& handler : blackoutHandlers) {
        if (handler)
            handler->On();
    }
}

void BlackoutManager::Off() {
    for (const auto& handler : blackoutHandlers) {
        if (handler)
            handler->Off();
    }
}

}  // namespace game
