#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Difficulty.h"
#include "game/core/Level.h"

namespace game {

// The achievement and leaderboard identifiers of the game-services account. Their titles and
// descriptions are the texts "<id>_Title" and "<id>_Description".
namespace GameServiceIds {

// In the round.
inline constexpr const char* ACHIEVEMENT_ALLEYES = "ACHIEVEMENT_ALLEYES";
inline constexpr const char* ACHIEVEMENT_PERSISTENT = "ACHIEVEMENT_PERSISTENT";
inline constexpr const char* ACHIEVEMENT_EXTRA_EYES = "ACHIEVEMENT_EXTRA_EYES";
inline constexpr const char* ACHIEVEMENT_SPRINT_EFFECT = "ACHIEVEMENT_SPRINT_EFFECT";
inline constexpr const char* ACHIEVEMENT_CLOAK_EFFECT = "ACHIEVEMENT_CLOAK_EFFECT";
inline constexpr const char* ACHIEVEMENT_MONEY_BAGS_VISION = "ACHIEVEMENT_MONEY_BAGS_VISION";
inline constexpr const char* ACHIEVEMENT_ALL_POTIONS = "ACHIEVEMENT_ALL_POTIONS";
inline constexpr const char* ACHIEVEMENT_10_POTIONS = "ACHIEVEMENT_10_POTIONS";
inline constexpr const char* ACHIEVEMENT_30_POTIONS = "ACHIEVEMENT_30_POTIONS";
inline constexpr const char* ACHIEVEMENT_50_POTIONS = "ACHIEVEMENT_50_POTIONS";
inline constexpr const char* ACHIEVEMENT_GOOD_BOY = "ACHIEVEMENT_GOOD_BOY";
inline constexpr const char* ACHIEVEMENT_SO_CLOSE = "ACHIEVEMENT_SO_CLOSE";
inline constexpr const char* ACHIEVEMENT_EXPLORER = "ACHIEVEMENT_EXPLORER";
inline constexpr const char* ACHIEVEMENT_SECRET_ROOM = "ACHIEVEMENT_SECRET_ROOM";
// After a win.
inline constexpr const char* ACHIEVEMENT_FAST = "ACHIEVEMENT_FAST";
inline constexpr const char* ACHIEVEMENT_WITHOUTEYES = "ACHIEVEMENT_WITHOUTEYES";
inline constexpr const char* ACHIEVEMENT_DOUBLE_ENEMY = "ACHIEVEMENT_DOUBLE_ENEMY";
inline constexpr const char* ACHIEVEMENT_SHHH = "ACHIEVEMENT_SHHH";
inline constexpr const char* HALLOWEEN_MULTIPLIERS_1 = "HALLOWEEN_MULTIPLIERS_1";
inline constexpr const char* HALLOWEEN_MULTIPLIERS_5 = "HALLOWEEN_MULTIPLIERS_5";
inline constexpr const char* HALLOWEEN_MULTIPLIERS_10 = "HALLOWEEN_MULTIPLIERS_10";
inline constexpr const char* LEADERBOARD_ENDLESS = "LEADERBOARD_ENDLESS";

// "NEWBIE", "EASY", ... as the identifiers name the difficulties; Casual is "NEWBIE".
std::string_view DifficultyName(Difficulty difficulty);
// "ACHIEVEMENT_HARD", "ACHIEVEMENT_HARD_HOSPITAL"; empty where a level has none.
std::string DifficultyAchievement(Level level, Difficulty difficulty);
// "LEADERBOARD_BEST_TIME_HARD", "..._HOSPITAL", "..._SCHOOL"; empty for other levels.
std::string BestTimeBoard(Level level, Difficulty difficulty);
// "LEADERBOARD_DOUBLE_ENEMY_MANSION_HARD"; empty outside the Mansion and the Hospital.
std::string DoubleEnemyBoard(Level level, Difficulty difficulty);
// A time board keeps the lowest score; the endless board the highest.
bool LowerIsBetter(std::string_view board);

// Every achievement and board, for the profile screens and the texts.
std::vector<std::string> AllAchievements();
std::vector<std::string> AllBoards();

}  // namespace GameServiceIds
}  // namespace game
