#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace game {

class EnemyParent;

// Switches on the monster object (or the two of Double mode) that the round's enemy asks for,
// and hands the active monster to whoever needs it. The monsters start switched off in the
// scene; nothing here ever switches one off.
class EnemyManager : public CustomSingleton<EnemyManager> {
public:
    static constexpr const char* kKrasueName = "Enemy_Krasue";
    static constexpr const char* kCharlieName = "Enemy_Charlie";
    static constexpr const char* kDogName = "Enemy_Dog";

    engine::Ref<EnemyParent> currentMonster;  ///< cache of CurrentEnemy()
    engine::Ref<engine::GameObject> krasue;   ///< also the Witch and the Custom monster
    engine::Ref<engine::GameObject> charlie;
    engine::Ref<engine::GameObject> dog;

    // The cached monster; else the first one in the scene, which is then cached. Null in a
    // Sandbox round: callers check the enemy value first.
    EnemyParent* CurrentEnemy();

protected:
    void Awake() override;

private:
    void FindMonsters();
};

}  // namespace game
