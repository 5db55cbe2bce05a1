/*
 * Works out what a won round has earned and reports it to the game service, once, when the
 * component starts. Start reads the finished round from GameState, so those values must still
 * describe that round when it runs. Unlocks go through AchievementsInGame and scores straight to
 * GameServices; neither path waits for a result.
 */
#include "game/results/AchievementsWin.h"

#include <cmath>

#include "game/core/GameState.h"
#include "game/results/AchievementsInGame.h"
#include "game/services/GameServiceIds.h"
#include "game/services/GameServices.h"

namespace game {

namespace Ids = GameServiceIds;

void AchievementsWin::SubmitScoreToLeadboard(const std::string& board) {
    // A round of exactly 10 s also returns here, before both the fast check and the score.
    if (GameState::roundTime <= kShortestTimedRoundSeconds)
        return;
    // Fractions are dropped before scaling: 599.9 s gives 599000 and unlocks the fast achievement,
    // while 600 s gives 600000 and does not.
    const long long score = static_cast<long long>(std::floor(GameState::roundTime)) * 1000;
    if (score <= kFastEscapeScore)
        AchievementsInGame::UnlockAchievement(Ids::ACHIEVEMENT_FAST);
    GameServices* services = GameServices::Find();
    if (services && services->IsAuthenticated() && !board.empty())
        services->ReportScore(score, board, nullptr);
}

void AchievementsWin::EndlessModeScore() {
    GameServices* services = GameServices::Find();
    if (services && services->IsAuthenticated())
        services->ReportScore(GameState::bagsCollected, Ids::LEADERBOARD_ENDLESS, nullptr);
}

void AchievementsWin::Start() {
    const bool monster = GameState::enemy != Enemy::Sandbox;
    if (!GameState::eyeUsedThisRound && GameState::mode != Mode::ENDLESS && monster)
        AchievementsInGame::UnlockAchievement(Ids::ACHIEVEMENT_WITHOUTEYES);
    if (!GameState::chasedThisRound && monster)
        AchievementsInGame::UnlockAchievement(Ids::ACHIEVEMENT_SHHH);
    if (GameState::enemy == Enemy::Double) {
        // Elsewhere only the fast-escape check of the time report runs.
        SubmitScoreToLeadboard(Ids::DoubleEnemyBoard(GameState::level, GameState::difficulty));
        AchievementsInGame::UnlockAchievement(Ids::ACHIEVEMENT_DOUBLE_ENEMY);
    }
    if (GameState::mode == Mode::ENDLESS) {
        EndlessModeScore();
        // Endless rounds end here, so they reach neither the best-time board nor the difficulty
        // and Halloween unlocks below.
        return;
    }
    if (!monster)
        return;
    const std::string board = Ids::BestTimeBoard(GameState::level, GameState::difficulty);
    const std::string achievement =
        Ids::DifficultyAchievement(GameState::level, GameState::difficulty);
    if (!board.empty())
        SubmitScoreToLeadboard(board);
    if (!achievement.empty())
        AchievementsInGame::UnlockAchievement(achievement);
    if (GameState::mode == Mode::HALLOWEEN) {
        // The tiers add up: a multiplier of 5 unlocks the first two, 10 unlocks all three.
        if (GameState::pumpkinMultiplier > 1)
            AchievementsInGame::UnlockAchievement(Ids::HALLOWEEN_MULTIPLIERS_1);
        if (GameState::pumpkinMultiplier > 4)
            AchievementsInGame::UnlockAchievement(Ids::HALLOWEEN_MULTIPLIERS_5);
        if (GameState::pumpkinMultiplier > 9)
            AchievementsInGame::UnlockAchievement(Ids::HALLOWEEN_MULTIPLIERS_10);
    }
}

}  // namespace game
