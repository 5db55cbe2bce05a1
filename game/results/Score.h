#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Difficulty.h"
#include "game/core/Enemy.h"
#include "game/core/Level.h"
#include "game/core/StoreItems.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The win screen's accounts, all settled when the scene starts: the escape time against the
// best time (or the endless score against the best score), the coins of the win, doubled on
// the first paid win of the day, and the highest difficulty won on the store chapter played.
// The player may then double the coins once more with a rewarded video.
class Score : public engine::Component {
public:
    // scene content
    engine::Ref<engine::GameObject> timePanel;
    engine::Ref<engine::GameObject> endlessPanel;
    engine::Ref<engine::Text> timeLabel;
    engine::Ref<engine::Text> bestTimeLabel;
    engine::Ref<engine::Text> endlessScoreLabel;
    engine::Ref<engine::Text> endlessBestScoreLabel;
    engine::Ref<engine::GameObject> doubleRewardButton;
    engine::Ref<engine::GameObject> krasuePortrait;
    engine::Ref<engine::GameObject> charliePortrait;
    engine::Ref<engine::GameObject> dogPortrait;
    engine::Ref<engine::GameObject> witchPortrait;

    // Today's day of the year (1 to 366); local time when not set.
    std::function<int()> dayOfYear;

    // the accounts of this win
    float bestTime = 9999.0f;  ///< [s]
    int baseReward = 0;        ///< before the daily multiplier [coins]
    int firstWinMultiplier = 1;
    int coinsEarned = 0;  ///< paid for this win [coins]
    int coinsTotal = 0;   ///< balance after the payment [coins]
    bool rewardDoubled = false;

    // 2 on the first paid win of the day (and records the day), else 1.
    int IsTheFirstWinOfTheDay();

    // buttons
    void WatchAVideo();
    void PlayAgain();
    void BackToMenu();

    // Casual 1 up to Nightmare 5.
    static int DifficultyRank(Difficulty difficulty);
    // The key of the highest difficulty won on a chapter, or null for a chapter not sold.
    static const char* WonDifficultyKey(StoreItems chapter);
    // The best-time key of a level and difficulty, with "_SANDBOX" for a round without monster;
    // empty for a level that keeps no best time.
    static std::string BestTimeKey(Level level, Difficulty difficulty, Enemy enemy);

protected:
    void Start() override;

private:
    void ShowPortrait();
    void SettleEndless();
    void SettleEscape(bool withoutMonster);
    void UpdateBestTime(const std::string& key);
    void Pay(bool withoutMonster);
    void OnDoubleRewardWatched(bool rewarded);
    int Today() const;
};

}  // namespace game
