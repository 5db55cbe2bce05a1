/*
 * Searches the scene only while a reference is empty, so a player that has been replaced is found
 * again on the next call.
 */
#include "game/round/PlayerManager.h"

#include "engine/character/FirstPersonEventHandler.h"
#include "engine/core/Find.h"

namespace game {

// The cache is passed by reference so the result is kept in the caller's field; a failed search
// returns null and is repeated next time.
engine::GameObject* PlayerManager::Cached(engine::Ref<engine::GameObject>& cache, const char* tag) {
    if (!cache)
        cache = engine::GameObject::FindWithTag(tag);
    return cache.Get();
}

engine::GameObject* PlayerManager::Player() {
    return Cached(player, kPlayerTag);
}

engine::GameObject* PlayerManager::Heart() {
    return Cached(heart, kHeartTag);
}

engine::GameObject* PlayerManager::PlayerCamera() {
    return Cached(playerCamera, kCameraTag);
}

engine::FirstPersonEventHandler* PlayerManager::PlayerHandler() {
    if (!playerHandler)
        playerHandler = engine::FindObjectOfType<engine::FirstPersonEventHandler>();
    return playerHandler.Get();
}

}  // namespace game
