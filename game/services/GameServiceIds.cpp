/*
 * Builds achievement and board identifiers by joining a fixed prefix, the difficulty's name and,
 * where needed, the level. A level without such an achievement or board yields an empty string,
 * which callers must check for. The two list functions go through the same builders, so a listed
 * identifier is exactly the string a builder returns.
 */
#include "game/services/GameServiceIds.h"

#include <string>
#include <vector>

namespace game::GameServiceIds {
namespace {

// Sets the order of the difficulties within each level in both lists. A difficulty missing here
// would still get identifiers from the builders but never be listed.
constexpr Difficulty kDifficulties[] = {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal,
                                        Difficulty::Hard, Difficulty::Nightmare};

}  // namespace

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Casual:
            return "NEWBIE";
        case Difficulty::Easy:
            return "EASY";
        case Difficulty::Normal:
            return "NORMAL";
        case Difficulty::Hard:
            return "HARD";
        case Difficulty::Nightmare:
            return "NIGHTMARE";
    }
    // Reached only by a value outside the named cases, which then shares Normal's identifiers.
    return "NORMAL";
}

std::string DifficultyAchievement(Level level, Difficulty difficulty) {
    const std::string base = "ACHIEVEMENT_" + std::string(DifficultyName(difficulty));
    if (level == Level::Mansion)
        return base;
    if (level == Level::Hospital)
        return base + "_HOSPITAL";
    return {};
}

std::string BestTimeBoard(Level level, Difficulty difficulty) {
    const std::string base = "LEADERBOARD_BEST_TIME_" + std::string(DifficultyName(difficulty));
    switch (level) {
        case Level::Mansion:
            return base;
        case Level::Hospital:
            return base + "_HOSPITAL";
        case Level::School:
            return base + "_SCHOOL";
        default:
            return {};
    }
}

std::string DoubleEnemyBoard(Level level, Difficulty difficulty) {
    // Unlike the other identifiers, these spell out the Mansion and put the place before the
    // difficulty: Hospital with Casual gives "LEADERBOARD_DOUBLE_ENEMY_HOSPITAL_NEWBIE".
    const char* place = level == Level::Mansion    ? "MANSION"
                        : level == Level::Hospital ? "HOSPITAL"
                                                   : nullptr;
    if (!place)
        return {};
    return std::string("LEADERBOARD_DOUBLE_ENEMY_") + place + "_" +
           std::string(DifficultyName(difficulty));
}

bool LowerIsBetter(std::string_view board) {
    // The text is compared, not the pointer. Any other string, even an empty or unknown one,
    // counts as a time board.
    return board != LEADERBOARD_ENDLESS;
}

std::vector<std::string> AllAchievements() {
    std::vector<std::string> all = {
        ACHIEVEMENT_ALLEYES,       ACHIEVEMENT_PERSISTENT,   ACHIEVEMENT_EXTRA_EYES,
        ACHIEVEMENT_SPRINT_EFFECT, ACHIEVEMENT_CLOAK_EFFECT, ACHIEVEMENT_MONEY_BAGS_VISION,
        ACHIEVEMENT_ALL_POTIONS,   ACHIEVEMENT_10_POTIONS,   ACHIEVEMENT_30_POTIONS,
        ACHIEVEMENT_50_POTIONS,    ACHIEVEMENT_GOOD_BOY,     ACHIEVEMENT_SO_CLOSE,
        ACHIEVEMENT_EXPLORER,      ACHIEVEMENT_SECRET_ROOM};
    // These must be levels DifficultyAchievement knows, or empty identifiers enter the list. The
    // total is 14 + 2 * 5 + 7 = 31 achievements.
    for (Level level : {Level::Mansion, Level::Hospital}) {
        for (Difficulty difficulty : kDifficulties)
            all.push_back(DifficultyAchievement(level, difficulty));
    }
    for (const char* id :
         {ACHIEVEMENT_FAST, ACHIEVEMENT_WITHOUTEYES, ACHIEVEMENT_DOUBLE_ENEMY, ACHIEVEMENT_SHHH,
          HALLOWEEN_MULTIPLIERS_1, HALLOWEEN_MULTIPLIERS_5, HALLOWEEN_MULTIPLIERS_10})
        all.emplace_back(id);
    return all;
}

std::vector<std::string> AllBoards() {
    std::vector<std::string> all;
    for (Level level : {Level::Mansion, Level::Hospital, Level::School}) {
        for (Difficulty difficulty : kDifficulties)
            all.push_back(BestTimeBoard(level, difficulty));
    }
    // School has best-time boards but no double-enemy ones, so it is left out here: 15 + 10 + 1 =
    // 26 boards.
    for (Level level : {Level::Mansion, Level::Hospital}) {
        for (Difficulty difficulty : kDifficulties)
            all.push_back(DoubleEnemyBoard(level, difficulty));
    }
    all.emplace_back(LEADERBOARD_ENDLESS);
    return all;
}

}  // namespace game::GameServiceIds
