/*
 * Holds the tuning numbers and preference keys of a round as constant lookup tables and answers
 * queries by difficulty, level, platform and enemy. Each table accessor builds its map inside a
 * function-local static, so the first call pays for it, later calls return the same object, and
 * references into it stay valid until the program exits. The lookup functions go through those
 * accessors and walk the map one key at a time; a key missing at any depth ends in ThrowMissing,
 * which names the table and the keys asked for.
 */
#include "game/core/GameConfig.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "game/core/ConfigLookupError.h"

namespace game {

namespace {

// The position in this array decides which value of a five-value row belongs to which difficulty,
// so reordering it silently reassigns the rows written with PerDifficulty. In {6, 12, 20, 30, 30},
// index 2 is Normal and gets 20.
constexpr Difficulty kDifficulties[] = {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal,
                                        Difficulty::Hard, Difficulty::Nightmare};

// The lambda takes an unsigned char because std::toupper is undefined for negative values other
// than EOF, and a plain char above 127 can be negative.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// One value per difficulty, in the order Casual to Nightmare.
template <typename Value>
std::map<Difficulty, Value> PerDifficulty(const std::array<Value, 5>& values) {
    std::map<Difficulty, Value> row;
    for (std::size_t i = 0; i < values.size(); ++i)
        row[kDifficulties[i]] = values[i];
    return row;
}

template <typename Value>
std::map<Difficulty, Value> SameForEveryDifficulty(const Value& value) {
    return PerDifficulty<Value>({value, value, value, value, value});
}

// The lookups below end in this call with no return statement after it. That is only valid while
// this function throws on every path, which [[noreturn]] promises.
[[noreturn]] void ThrowMissing(std::string_view table, const std::string& keys) {
    throw ConfigLookupError("GameConfig." + std::string(table) + " has no entry for " + keys);
}

}  // namespace

const BagsToCollectTable& GameConfig::bagsToCollect() {
    static const BagsToCollectTable table = PerDifficulty<int>({6, 12, 20, 30, 30});
    return table;
}

const BagsToActivateTable& GameConfig::bagsToActivateConfig() {
    // Level::Metro has no row, so asking for it throws. The floors of each row add up to at least
    // the goal in bagsToCollect: Hospital on Normal has 10 + 6 + 9 = 25 bags for a goal of 20, on
    // Nightmare 30 for 30.
    static const BagsToActivateTable table = {
        {Level::Mansion, SameForEveryDifficulty(BagsPerFloor{12, 6, 12})},
        {Level::Hospital, PerDifficulty<BagsPerFloor>(
                              {BagsPerFloor{8, 6, 8}, BagsPerFloor{7, 5, 7}, BagsPerFloor{10, 6, 9},
                               BagsPerFloor{12, 6, 12}, BagsPerFloor{12, 6, 12}})},
        {Level::School, SameForEveryDifficulty(BagsPerFloor{9, 12, 9})},
    };
    return table;
}

const BestScorePrefKeyTable& GameConfig::bestScorePrefKey() {
    static const BestScorePrefKeyTable table = [] {
        BestScorePrefKeyTable keys;
        for (Level level : {Level::Mansion, Level::Hospital, Level::School}) {
            for (Difficulty difficulty : kDifficulties) {
                // The key is built from the ToString names, so renaming a level there also changes
                // its keys, and a time stored under the old key is no longer found.
                keys[level][difficulty] =
                    UpperCase(ToString(level)) + "_" + UpperCase(ToString(difficulty)) + "_TIME";
            }
        }
        return keys;
    }();
    return table;
}

const EnemySpeedTable& GameConfig::enemySpeed() {
    static const EnemySpeedTable table = [] {
        const auto mobileShared = PerDifficulty<EnemySpeed>(
            {EnemySpeed{0.5f, 1.0f}, EnemySpeed{1.0f, 1.7f}, EnemySpeed{1.5f, 2.5f},
             EnemySpeed{3.0f, 4.5f}, EnemySpeed{3.5f, 5.5f}});
        const auto mobileCharlie = PerDifficulty<EnemySpeed>(
            {EnemySpeed{0.6f, 1.1f}, EnemySpeed{1.2f, 1.9f}, EnemySpeed{1.7f, 2.7f},
             EnemySpeed{3.2f, 4.7f}, EnemySpeed{4.2f, 6.2f}});
        const auto pcKrasue = PerDifficulty<EnemySpeed>(
            {EnemySpeed{0.5f, 2.5f}, EnemySpeed{2.5f, 4.5f}, EnemySpeed{3.5f, 5.5f},
             EnemySpeed{5.0f, 7.0f}, EnemySpeed{6.0f, 8.0f}});
        const auto pcCharlie = PerDifficulty<EnemySpeed>(
            {EnemySpeed{0.6f, 1.0f}, EnemySpeed{1.2f, 1.7f}, EnemySpeed{1.7f, 2.5f},
             EnemySpeed{3.2f, 4.5f}, EnemySpeed{4.2f, 5.5f}});
        const auto pcDog = PerDifficulty<EnemySpeed>(
            {EnemySpeed{0.5f, 1.0f}, EnemySpeed{1.0f, 1.7f}, EnemySpeed{1.5f, 2.5f},
             EnemySpeed{3.0f, 4.5f}, EnemySpeed{3.5f, 5.5f}});

        EnemySpeedTable speeds;
        auto& mobile = speeds[Platform::Mobile];
        // These six enemies share one row per difficulty on mobile. Charlie gets a faster one: 4.2
        // and 6.2 on Nightmare against 3.5 and 5.5.
        for (Enemy enemy : {Enemy::Krasue, Enemy::Dog, Enemy::Custom, Enemy::Sandbox, Enemy::Double,
                            Enemy::Witch})
            mobile[enemy] = mobileShared;
        mobile[Enemy::Charlie] = mobileCharlie;

        // Custom, Sandbox and Double get no PC row, so GetEnemySpeed throws for them on this
        // platform.
        auto& pc = speeds[Platform::PC];
        pc[Enemy::Krasue] = pcKrasue;
        pc[Enemy::Witch] = pcKrasue;
        pc[Enemy::Charlie] = pcCharlie;
        pc[Enemy::Dog] = pcDog;
        return speeds;
    }();
    return table;
}

int GameConfig::GetBagsToCollect(Difficulty difficulty) {
    const auto& table = bagsToCollect();
    auto found = table.find(difficulty);
    // The lookup uses find because operator[] would insert a zero for an absent key, and does not
    // compile on a const map.
    if (found == table.end())
        ThrowMissing("bagsToCollect", "difficulty " + std::string(ToString(difficulty)));
    return found->second;
}

const BagsPerFloor& GameConfig::GetBagsToActivate(Level level, Difficulty difficulty) {
    const auto& table = bagsToActivateConfig();
    auto row = table.find(level);
    if (row != table.end()) {
        auto found = row->second.find(difficulty);
        if (found != row->second.end())
            return found->second;
    }
    ThrowMissing("bagsToActivateConfig", "level " + std::string(ToString(level)) + ", difficulty " +
                                             std::string(ToString(difficulty)));
}

// The difficulty comes first here, the reverse of GetBagsToActivate, although both tables are
// keyed by level first.
const std::string& GameConfig::GetBestScorePrefKey(Difficulty difficulty, Level level) {
    const auto& table = bestScorePrefKey();
    auto row = table.find(level);
    if (row != table.end()) {
        auto found = row->second.find(difficulty);
        if (found != row->second.end())
            return found->second;
    }
    ThrowMissing("bestScorePrefKey", "level " + std::string(ToString(level)) + ", difficulty " +
                                         std::string(ToString(difficulty)));
}

// Each find narrows the search by one key, and a miss at any of the three falls through to the
// throw. PC, Witch, Hard reaches the row shared with Krasue and returns {5.0, 7.0}.
const EnemySpeed& GameConfig::GetEnemySpeed(Platform platform, Enemy enemy, Difficulty difficulty) {
    const auto& table = enemySpeed();
    auto platformRows = table.find(platform);
    if (platformRows != table.end()) {
        auto row = platformRows->second.find(enemy);
        if (row != platformRows->second.end()) {
            auto found = row->second.find(difficulty);
            if (found != row->second.end())
                return found->second;
        }
    }
    ThrowMissing("enemySpeed", "platform " + std::string(ToString(platform)) + ", enemy " +
                                   std::string(ToString(enemy)) + ", difficulty " +
                                   std::string(ToString(difficulty)));
}

}  // namespace game
