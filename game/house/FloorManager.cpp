/*
 * Sorts the player and the monsters into floors by height and posts a message when the monster in
 * play starts or stops sharing the player's floor. Update runs two timers: the first refreshes the
 * stored floors, the second compares them, so a decision can rest on floors that are already some
 * time old. The closeness and stairs queries skip these stored floors and work from current
 * positions and bounds.
 */
#include "game/house/FloorManager.h"

#include "engine/core/Time.h"
#include "engine/render/Bounds.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"

namespace game {

// A height exactly on a limit belongs to the upper floor: with the defaults 2.9 gives 0, 3.0 gives
// 1 and 6.0 gives 2.
int FloorManager::GetFloor(const glm::vec3& position) const {
    if (position.y < floor1)
        return 0;
    if (position.y < floor2)
        return 1;
    return 2;
}

bool FloorManager::IsEnemyClose() const {
    switch (GameState::enemy) {
        case Enemy::Krasue:
        case Enemy::Custom:
        case Enemy::Witch:
            return IsClose(krasueT);
        case Enemy::Dog:
            return IsClose(dogT);
        case Enemy::Charlie:
            return IsClose(charlieT);
        case Enemy::Double:
            return IsClose(krasueT) || IsClose(charlieT);
        case Enemy::Sandbox:
            return false;
    }
    return false;
}

bool FloorManager::IsOnStairs(const glm::vec3& position) const {
    for (const auto& renderer : stairs) {
        if (!renderer)
            continue;
        // Tests the box around the renderer, not its mesh, so the empty space over a slanted
        // flight counts as well if it lies inside the box. Points on the box's faces are included.
        const engine::Bounds box = renderer->worldBounds();
        const glm::vec3 low = box.min();
        const glm::vec3 high = box.max();
        if (glm::all(glm::greaterThanEqual(position, low)) &&
            glm::all(glm::lessThanEqual(position, high)))
            return true;
    }
    return false;
}

void FloorManager::Start() {
    if (!playerT)
        playerT = engine::GameObject::FindWithTag("MainCamera");
    // Refills the list from the tag, so entries put there before Start are dropped.
    stairs.clear();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("stairs")) {
        if (auto* renderer = object->GetComponent<engine::MeshRenderer>())
            stairs.emplace_back(renderer);
    }
}

void FloorManager::Update() {
    if (GameState::enemy == Enemy::Sandbox)
        return;
    const auto now = static_cast<float>(engine::Time::time());
    // This block stays ahead of the decision below: when both timers are due in the same frame,
    // the comparison then uses fresh floors.
    if (now > lastCheckTime + kFloorCheckInterval) {
        UpdateFloors();
        lastCheckTime = now;
    }
    if (now > lastCheckIfTheSameFloor + kSameFloorCheckInterval) {
        isEnemyOnTheSameFloor = DecideSameFloor();
        // Posts changes only. Both flags start out false, so a monster that begins on another
        // floor causes no message until it first shares the player's.
        if (isEnemyOnTheSameFloor != wasEnemyOnSameFloor)
            Messenger::post(Messages::ENEMY_ON_THE_SAME_FLOOR, isEnemyOnTheSameFloor);
        wasEnemyOnSameFloor = isEnemyOnTheSameFloor;
        lastCheckIfTheSameFloor = now;
    }
}

void FloorManager::UpdateFloors() {
    playerFloor = FloorOf(playerT, playerFloor);
    krasueFloor = FloorOf(krasueT, krasueFloor);
    charlieFloor = FloorOf(charlieT, charlieFloor);
    dogFloor = FloorOf(dogT, dogFloor);
}

// Compares the stored floors only; in Double one monster on the player's floor is enough, and one
// leaving changes nothing while the other stays.
bool FloorManager::DecideSameFloor() const {
    switch (GameState::enemy) {
        case Enemy::Krasue:
        case Enemy::Custom:
        case Enemy::Witch:
            return krasueFloor == playerFloor;
        case Enemy::Charlie:
            return charlieFloor == playerFloor;
        case Enemy::Dog:
            return dogFloor == playerFloor;
        case Enemy::Double:
            return charlieFloor == playerFloor || krasueFloor == playerFloor;
        case Enemy::Sandbox:
            return false;
    }
    return false;
}

bool FloorManager::IsClose(const engine::Ref<engine::GameObject>& monster) const {
    if (!monster || !playerT)
        return false;
    const glm::vec3 offset = monster->transform().position() - playerT->transform().position();
    // Compares squares to spare the root: the limit is 12 * 12 = 144, and a monster at exactly 12
    // m is not close.
    return glm::dot(offset, offset) < kCloseDistance * kCloseDistance;
}

// A level without this monster (a Dog-only level has no Charlie) keeps the last floor.
int FloorManager::FloorOf(const engine::Ref<engine::GameObject>& object, int lastFloor) const {
    return object ? GetFloor(object->transform().position()) : lastFloor;
}

}  // namespace game
