/*
 * Plays the recorded voice at the monster and breathing at the player, and sets the blink rate by
 * distance. Start registers the clip and learns whether the monster is awake; Update then works
 * while it is awake and on the player's floor.
 */
#include "game/enemies/EnemyCustomSounds.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyParent.h"
#include "game/enemies/PersistentCustomKrasueAudio.h"
#include "game/house/Blink.h"
#include "game/house/FloorManager.h"
#include "game/round/PlayerManager.h"

namespace game {

void EnemyCustomSounds::Start() {
    if (GameState::enemy != Enemy::Custom) {
        // Stops before registering, so observing_ stays false and OnDestroy has nothing to remove.
        SetEnabled(false);
        return;
    }
    playerT = PlayerManager::Instance().Heart();
    Messenger::addObserver(Messages::MONSTER_ACTIVATED, this,
                           &EnemyCustomSounds::OnMonsterActivated);
    observing_ = true;
    EnemyParent* monster = EnemyManager::Instance().CurrentEnemy();
    if (monster) {
        enemyT = monster->raycastOrigin;
        // On Nightmare the monster wakes in its own start, before this one listens.
        isActive = isActive || monster->isActive;
    }
    // Without a recording no variation is added to the group.
    if (const auto& clip = PersistentCustomKrasueAudio::Instance().GetCustomKrasueSound())
        engine::AudioManager::Current().AddVariation(soundGroupName, kVariation, clip);
}

void EnemyCustomSounds::OnDestroy() {
    if (observing_)
        Messenger::removeObserver(Messages::MONSTER_ACTIVATED, this,
                                  &EnemyCustomSounds::OnMonsterActivated);
}

void EnemyCustomSounds::Update() {
    FloorManager& floors = FloorManager::Instance();
    if (!isActive || !enemyT || !floors.IsEnemyOnTheFloor())
        return;
    const auto now = static_cast<float>(engine::Time::time());
    engine::AudioManager& audio = engine::AudioManager::Current();
    // The timer isn't reset while the floors differ. After a play at 10 s, meeting again at 20 s
    // gives 10 > 3.3, so the voice sounds at once.
    if (now - lastMonsterSoundStart > interval) {
        audio.PlaySound3DAtTransform(soundGroupName, enemyT->transform(), 1.0f, kVariation);
        lastMonsterSoundStart = now;
    }
    if (floors.IsEnemyClose()) {
        Blink::Instance().blinkingInterval = kCloseBlinkInterval;
        if (now - lastBreathSoundStart > kBreathInterval && playerT) {
            audio.PlaySound3DAtTransform("breathe", playerT->transform(), 1.0f);
            lastBreathSoundStart = now;
        }
    } else {
        Blink::Instance().blinkingInterval = kFarBlinkInterval;
    }
}

}  // namespace game
