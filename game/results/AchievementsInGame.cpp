/*
 * Listens for gameplay messages and reports the matching achievements to the game services. Start
 * registers the handlers and OnDestroy removes them, with observing_ recording whether there is
 * anything to remove. The handlers update flags and counters where an achievement needs several
 * events, then go through UnlockAchievement. Progress towards the deaths achievement is kept in
 * Preferences, the rest in variables.
 */
#include "game/results/AchievementsInGame.h"

#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/services/GameServiceIds.h"
#include "game/services/GameServices.h"

namespace game {

namespace Ids = GameServiceIds;

// Reports the achievement as 100 percent done. With no services object or no signed-in player it
// does nothing, and the unlock is not stored for a later try.
void AchievementsInGame::UnlockAchievement(const std::string& id) {
    GameServices* services = GameServices::Find();
    if (services && services->IsAuthenticated())
        services->ReportProgress(id, 100.0, nullptr);
}

void AchievementsInGame::Start() {
    // Sandbox rounds earn nothing, so no handler is registered. GameState::enemy must be set
    // before Start runs.
    if (GameState::enemy == Enemy::Sandbox)
        return;
    observing_ = true;
    Messenger::addObserver(Messages::EXTRA_EYES_EFFECT, this, &AchievementsInGame::OnExtraEyes);
    Messenger::addObserver(Messages::SPRINT_EFFECT, this, &AchievementsInGame::OnSprint);
    Messenger::addObserver(Messages::BAGS_VISION_EFFECT, this, &AchievementsInGame::OnBagsVision);
    Messenger::addObserver(Messages::CLOAK_EFFECT, this, &AchievementsInGame::OnCloak);
    Messenger::addObserver(Messages::DEATH, this, &AchievementsInGame::OnDeath);
    Messenger::addObserver(Messages::ALL_EYES_COLLECTED, this, &AchievementsInGame::OnAllEyes);
    Messenger::addObserver(Messages::MEAT_CONSUMED, this, &AchievementsInGame::OnMeat);
    Messenger::addObserver(Messages::CHASE, this, &AchievementsInGame::OnChase);
    Messenger::addObserver(Messages::MAP_FRAGMENT_DISCOVERED, this,
                           &AchievementsInGame::OnMapFragment);
    Messenger::addObserver(Messages::PORTRAITS_MINIGAME_SOLVED, this,
                           &AchievementsInGame::OnPortraits);
    Messenger::addObserver(Messages::ACHIEVEMENT_SO_CLOSE, this, &AchievementsInGame::OnSoClose);
}

void AchievementsInGame::OnDestroy() {
    // Checks the flag rather than GameState::enemy, which may have changed since Start.
    if (!observing_)
        return;
    // This list must mirror the one in Start. A handler left registered would be called on an
    // object that no longer exists.
    Messenger::removeObserver(Messages::EXTRA_EYES_EFFECT, this, &AchievementsInGame::OnExtraEyes);
    Messenger::removeObserver(Messages::SPRINT_EFFECT, this, &AchievementsInGame::OnSprint);
    Messenger::removeObserver(Messages::BAGS_VISION_EFFECT, this,
                              &AchievementsInGame::OnBagsVision);
    Messenger::removeObserver(Messages::CLOAK_EFFECT, this, &AchievementsInGame::OnCloak);
    Messenger::removeObserver(Messages::DEATH, this, &AchievementsInGame::OnDeath);
    Messenger::removeObserver(Messages::ALL_EYES_COLLECTED, this, &AchievementsInGame::OnAllEyes);
    Messenger::removeObserver(Messages::MEAT_CONSUMED, this, &AchievementsInGame::OnMeat);
    Messenger::removeObserver(Messages::CHASE, this, &AchievementsInGame::OnChase);
    Messenger::removeObserver(Messages::MAP_FRAGMENT_DISCOVERED, this,
                              &AchievementsInGame::OnMapFragment);
    Messenger::removeObserver(Messages::PORTRAITS_MINIGAME_SOLVED, this,
                              &AchievementsInGame::OnPortraits);
    Messenger::removeObserver(Messages::ACHIEVEMENT_SO_CLOSE, this, &AchievementsInGame::OnSoClose);
}

// An effect reports its start and its end; only starts are potions drunk.
void AchievementsInGame::OnExtraEyes() {
    // This message has no start argument, so each one counts as a potion. The flag is set before
    // PotionCheck so that this potion can complete the set of four.
    extraEyes = true;
    PotionCheck();
    UnlockAchievement(Ids::ACHIEVEMENT_EXTRA_EYES);
}

void AchievementsInGame::OnSprint(bool started) {
    // Counting the end too would add two to potionsCounter for one potion.
    if (!started)
        return;
    sprint = true;
    PotionCheck();
    UnlockAchievement(Ids::ACHIEVEMENT_SPRINT_EFFECT);
}

void AchievementsInGame::OnBagsVision(bool started) {
    if (!started)
        return;
    moneyBags = true;
    PotionCheck();
    UnlockAchievement(Ids::ACHIEVEMENT_MONEY_BAGS_VISION);
}

void AchievementsInGame::OnCloak(bool started) {
    if (!started)
        return;
    cloak = true;
    PotionCheck();
    UnlockAchievement(Ids::ACHIEVEMENT_CLOAK_EFFECT);
}

// Each potion handler calls this once, after setting its own flag. The flags are not cleared here,
// so once all four are set every further potion reports the full set again.
void AchievementsInGame::PotionCheck() {
    if (extraEyes && sprint && moneyBags && cloak)
        UnlockAchievement(Ids::ACHIEVEMENT_ALL_POTIONS);
    ++potionsCounter;
    // Tests for equality, so each milestone is reported by the one potion that reaches it: the
    // 10th reports and the 11th does not.
    if (potionsCounter == 10)
        UnlockAchievement(Ids::ACHIEVEMENT_10_POTIONS);
    else if (potionsCounter == 30)
        UnlockAchievement(Ids::ACHIEVEMENT_30_POTIONS);
    else if (potionsCounter == 50)
        UnlockAchievement(Ids::ACHIEVEMENT_50_POTIONS);
}

void AchievementsInGame::OnDeath() {
    int persistent = engine::Preferences::GetInt(kPersistentPreference, 0);
    // Progress stops growing at the goal, so later deaths write nothing more.
    if (persistent < kPersistentGoal) {
        persistent += kPersistentStep;
        engine::Preferences::SetInt(kPersistentPreference, persistent);
    }
    // The steps must land exactly on the goal, so the goal has to be a multiple of the step. Once
    // it is reached, each later death reports again, which also covers a player who was signed out
    // the first time.
    if (persistent == kPersistentGoal)
        UnlockAchievement(Ids::ACHIEVEMENT_PERSISTENT);
}

void AchievementsInGame::OnAllEyes() {
    UnlockAchievement(Ids::ACHIEVEMENT_ALLEYES);
}

void AchievementsInGame::OnMeat() {
    // The flag limits this to one report, however much meat is eaten.
    if (alreadyHasGoodBoy)
        return;
    alreadyHasGoodBoy = true;
    UnlockAchievement(Ids::ACHIEVEMENT_GOOD_BOY);
}

// Ignores the argument, so any chase message marks the round. Nothing is unlocked here, and the
// flag is left for other code to read.
void AchievementsInGame::OnChase(bool) {
    GameState::chasedThisRound = true;
}

void AchievementsInGame::OnMapFragment() {
    // Counts first, then compares, so only the fragment that reaches the goal reports and further
    // ones are merely counted.
    if (++counter == kMapFragmentsForExplorer)
        UnlockAchievement(Ids::ACHIEVEMENT_EXPLORER);
}

void AchievementsInGame::OnPortraits() {
    UnlockAchievement(Ids::ACHIEVEMENT_SECRET_ROOM);
}

void AchievementsInGame::OnSoClose() {
    UnlockAchievement(Ids::ACHIEVEMENT_SO_CLOSE);
}

}  // namespace game
