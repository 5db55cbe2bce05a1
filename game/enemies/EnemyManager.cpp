/*
 * Finds the three monster objects by name on Awake and switches on those the round calls for.
 * CurrentEnemy later searches by type, which skips inactive objects and so finds a monster that
 * was switched on.
 */
#include "game/enemies/EnemyManager.h"

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/GameState.h"
#include "game/enemies/EnemyParent.h"

namespace game {

namespace {

// The monsters wait switched off, so the usual look-ups, which skip inactive objects, miss them.
engine::GameObject* FindIncludingInactive(std::string_view name) {
    for (engine::Scene* scene : engine::Runtime::Current().scenes().AllLoadedScenes()) {
        for (const auto& object : scene->objects()) {
            // Objects on their way out are passed over, so a dying namesake isn't picked instead
            // of the live one.
            if (!object->IsBeingDestroyed() && object->name() == name)
                return object.get();
        }
    }
    return nullptr;
}

void SwitchOn(const engine::Ref<engine::GameObject>& monster) {
    if (monster)
        monster->SetActive(true);
}

}  // namespace

void EnemyManager::FindMonsters() {
    // A link that is already set is kept.
    if (!krasue)
        krasue = FindIncludingInactive(kKrasueName);
    if (!charlie)
        charlie = FindIncludingInactive(kCharlieName);
    if (!dog)
        dog = FindIncludingInactive(kDogName);
}

void EnemyManager::Awake() {
    FindMonsters();
    switch (GameState::enemy) {
        case Enemy::Krasue:
        case Enemy::Custom:
        case Enemy::Witch:
            SwitchOn(krasue);
            break;
        case Enemy::Dog:
            SwitchOn(dog);
            break;
        case Enemy::Charlie:
            SwitchOn(charlie);
            break;
        case Enemy::Double:
            SwitchOn(krasue);
            SwitchOn(charlie);
            break;
        case Enemy::Sandbox:
            break;
    }
}

EnemyParent* EnemyManager::CurrentEnemy() {
    // A failed search leaves the cache null, so the next call searches again. In Double mode,
    // whichever monster is found first is kept.
    if (!currentMonster)
        currentMonster = engine::FindObjectOfType<EnemyParent>();
    return currentMonster.Get();
}

}  // namespace game
