#pragma once

#include <array>
#include <map>
#include <string>

#include "game/core/Difficulty.h"
#include "game/core/Enemy.h"
#include "game/core/Level.h"
#include "game/core/Platform.h"

namespace game {

using BagsPerFloor = std::array<int, 3>;  ///< money bags kept active on floors 0, 1 and 2
using EnemySpeed = std::array<float, 2>;  ///< (patrol speed, chase speed) [m/s]

using BagsToCollectTable = std::map<Difficulty, int>;
using BagsToActivateTable = std::map<Level, std::map<Difficulty, BagsPerFloor>>;
using BestScorePrefKeyTable = std::map<Level, std::map<Difficulty, std::string>>;
using EnemySpeedTable = std::map<Platform, std::map<Enemy, std::map<Difficulty, EnemySpeed>>>;

// How every round is tuned, per level, difficulty, platform and monster. The tables are built on
// first use and never change. Every Get throws ConfigLookupError for a combination that has no
// entry rather than inventing a value: a round tuned from made-up numbers would be worse than a
// loud failure at the one place that asked.
class GameConfig {
public:
    static const BagsToCollectTable& bagsToCollect();
    static const BagsToActivateTable& bagsToActivateConfig();
    static const BestScorePrefKeyTable& bestScorePrefKey();
    static const EnemySpeedTable& enemySpeed();

    static int GetBagsToCollect(Difficulty difficulty);
    static const BagsPerFloor& GetBagsToActivate(Level level, Difficulty difficulty);
    // The preference key of the best time, e.g. "HOSPITAL_NIGHTMARE_TIME".
    static const std::string& GetBestScorePrefKey(Difficulty difficulty, Level level);
    static const EnemySpeed& GetEnemySpeed(Platform platform, Enemy enemy, Difficulty difficulty);
};

}  // namespace game
