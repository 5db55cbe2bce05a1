#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The Custom monster speaks with the voice the player recorded: every few seconds while it
// shares the player's floor, from the moment it wakes, and it goes on after the player dies.
// Switched on by the monster's own voice when a recording exists.
class EnemyCustomSounds : public engine::Component {
public:
    static constexpr const char* kVariation = "customSound";
    static constexpr float kBreathInterval = 2.0f;       ///< between breaths when close [s]
    static constexpr float kCloseBlinkInterval = 0.25f;  ///< [s]
    static constexpr float kFarBlinkInterval = 0.5f;     ///< [s]

    float interval = 3.3f;                    ///< between two plays of the voice [s]
    float lastMonsterSoundStart = 0.0f;       ///< game time [s]
    float lastBreathSoundStart = 0.0f;        ///< game time [s]
    engine::Ref<engine::GameObject> enemyT;   ///< the monster's eye point
    engine::Ref<engine::GameObject> playerT;  ///< the player's heart
    std::string soundGroupName = "CustomKrasue";
    bool isActive = false;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMonsterActivated() { isActive = true; }
    bool observing_ = false;
};

}  // namespace game
