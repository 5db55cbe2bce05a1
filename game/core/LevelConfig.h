#pragma once

#include <string>

#include "game/core/Difficulty.h"
#include "game/core/Enemy.h"
#include "game/core/GameConfig.h"
#include "game/core/Level.h"
#include "game/core/Platform.h"

namespace game {

// The tuning of one round, looked up once from GameConfig. Throws ConfigLookupError when the
// combination has no entry.
struct LevelConfig {
    LevelConfig(Difficulty difficulty, Level level, Platform platform, Enemy enemy);

    int GetBagsToCollect() const { return bagsToCollect; }
    const BagsPerFloor& GetBagsToActivate() const { return bagsToActivateConfig; }
    const std::string& GetBestScorePrefKey() const { return bestScorePrefKey; }
    const EnemySpeed& GetEnemySpeed() const { return enemySpeed; }

    Difficulty difficulty;
    Level level;
    Platform platform;  ///< always Mobile: the platform argument only picks the speed row
    BagsPerFloor bagsToActivateConfig;
    int bagsToCollect;
    std::string bestScorePrefKey;
    EnemySpeed enemySpeed;
};

}  // namespace game
