/*
 * Plays a monster's voice at a fixed interval and the player's breathing when it is near, and sets
 * the pace of the blinking warning. Awake picks the voice from the object's name, Start may hand
 * the job to a recorded voice, and Update does the timing while the player lives and shares the
 * monster's floor. Ghost vision covers the opposite case, a monster on another floor.
 */
#include "game/enemies/EnemySounds.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/enemies/PersistentCustomKrasueAudio.h"
#include "game/house/Blink.h"
#include "game/house/FloorManager.h"
#include "game/round/PlayerManager.h"

namespace game {

namespace {

struct Voice {
    const char* group;
    float interval;  ///< [s]
};

// The voice of each monster object; other names get none.
bool VoiceFor(const std::string& objectName, Voice& voice) {
    // One object stands for three monsters, so the round's enemy settles which voice it gets.
    if (objectName == "Enemy_Krasue") {
        if (GameState::enemy == Enemy::Witch)
            voice = {"Witch", 2.8f};
        else if (GameState::enemy == Enemy::Custom)
            voice = {"CustomKrasue", 3.0f};
        else
            voice = {"mmm", 5.0f};
        return true;
    }
    if (objectName == "Enemy_Charlie") {
        voice = {"Charlie", 12.0f};
        return true;
    }
    if (objectName == "Enemy_Dog") {
        voice = {"Dog", 4.2f};
        return true;
    }
    // The caller's voice stays untouched, and Awake then keeps the sound name and interval the
    // component already had.
    return false;
}

}  // namespace

void EnemySounds::Awake() {
    Messenger::addObserver(Messages::GHOST_VISION, this, &EnemySounds::OnGhostVision);
    Messenger::addObserver(Messages::DEATH, this, &EnemySounds::OnDeath);
    Messenger::addObserver(Messages::REVIVE, this, &EnemySounds::OnRevive);
    Voice voice{};
    if (VoiceFor(gameObject().name(), voice)) {
        soundVariationName = voice.group;
        interval = voice.interval;
    }
}

void EnemySounds::Start() {
    if (GameState::enemy == Enemy::Custom &&
        PersistentCustomKrasueAudio::Instance().GetCustomKrasueSound()) {
        if (enemyCustomSounds)
            enemyCustomSounds->SetEnabled(true);
        // The recorded voice takes over, so this component's Update must not play the standard one
        // on top of it.
        SetEnabled(false);
        return;
    }
    playerT = PlayerManager::Instance().Heart();
}

void EnemySounds::Update() {
    FloorManager& floors = FloorManager::Instance();
    if (isPlayerDead || !floors.IsEnemyOnTheFloor())
        return;
    const auto now = static_cast<float>(engine::Time::time());
    engine::AudioManager& audio = engine::AudioManager::Current();
    // The timer starts at 0, so the witch's first voice waits until game time passes 2.8 s. The
    // timer stands still while Update returns early, so a monster coming back to the floor after a
    // longer absence is heard at once.
    if (now - lastMonsterSoundStart > interval && enemyT && !soundVariationName.empty()) {
        audio.PlaySound3DAtTransform(soundVariationName, enemyT->transform(), 1.0f);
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

void EnemySounds::OnGhostVision(bool visionOn) {
    // On the player's floor Update already plays the voice, and a second one here would overlap
    // it.
    if (FloorManager::Instance().IsEnemyOnTheFloor())
        return;
    engine::AudioManager& audio = engine::AudioManager::Current();
    if (visionOn) {
        if (enemyT && !soundVariationName.empty())
            audio.PlaySound3DAtTransform(soundVariationName, enemyT->transform(), 1.0f);
    } else {
        audio.FadeOutAllSoundsOfTransform(transform(), kVisionFadeOut);
    }
}

}  // namespace game
