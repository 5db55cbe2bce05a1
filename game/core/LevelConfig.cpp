/*
 * Copies one round's tuning out of GameConfig at construction, so a combination without an entry,
 * such as any with Metro, throws before a LevelConfig exists.
 */
#include "game/core/LevelConfig.h"

namespace game {

// Inside the initializers platform names the parameter, not the member, so the speed lookup still
// uses the caller's platform.
LevelConfig::LevelConfig(Difficulty difficulty, Level level, Platform platform, Enemy enemy)
    : difficulty(difficulty),
      level(level),
      platform(Platform::Mobile),
      bagsToActivateConfig(GameConfig::GetBagsToActivate(level, difficulty)),
      bagsToCollect(GameConfig::GetBagsToCollect(difficulty)),
      bestScorePrefKey(GameConfig::GetBestScorePrefKey(difficulty, level)),
      enemySpeed(GameConfig::GetEnemySpeed(platform, enemy, difficulty)) {}

}  // namespace game
