#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The monster's recurring voice, heard only on the player's floor, and the player's breathing
// while it is close. Falls silent while the player is dead.
class EnemySounds : public engine::Component {
public:
    static constexpr float kBreathInterval = 2.0f;       ///< between breaths when close [s]
    static constexpr float kCloseBlinkInterval = 0.25f;  ///< "run" warning flips when close [s]
    static constexpr float kFarBlinkInterval = 0.5f;     ///< [s]
    static constexpr float kVisionFadeOut = 1.0f;        ///< voice fade when the view ends [s]

    std::string soundVariationName;                    ///< sound group of the voice
    float interval = 0.0f;                             ///< between two voice plays [s]
    engine::Ref<engine::GameObject> playerT;           ///< the player's heart
    engine::Ref<engine::Component> enemyCustomSounds;  ///< the recorded voice's player
    engine::Ref<engine::GameObject> enemyT;            ///< where the voice sounds
    bool isPlayerDead = false;
    float lastMonsterSoundStart = 0.0f;  ///< game time [s]
    float lastBreathSoundStart = 0.0f;   ///< game time [s]

    void OnGhostVision(bool visionOn);
    void OnDeath() { isPlayerDead = true; }
    void OnRevive() { isPlayerDead = false; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
